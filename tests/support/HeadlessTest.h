// Fixtures for tests that need the window: it runs headless on SDL's dummy
// drivers, on the virtual clock, with scripted message boxes, in a fresh
// program directory (with the built art and sounds), settings folder and
// screenshot folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/Geometry.h"
#include "platform/Platform.h"
#include "state/GameState.h"

// Thrown where the program would end.
struct ProgramEnded {
  int exitCode;
};

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Scripted input at a time of the virtual clock, at scene pixels.
  static void ScheduleKey(double time, const std::string& key);
  static void ScheduleClick(double time, int x, int y, int button = 1);
  static void ScheduleMove(double time, int x, int y);

  // Runs event processing on the virtual clock until `seconds` have passed.
  static void RunFor(double seconds);
  // The settings file's path and text ("" when there is none).
  std::filesystem::path SettingsFilePath() const;
  std::string SettingsFileText() const;
  void WriteSettingsFile(const std::string& text) const;
  // Where screenshots go during the test (never the player's own folder).
  std::filesystem::path ScreenshotFolderOfTest() const;

  std::filesystem::path programDirectory;
  std::filesystem::path configDirectory;
  // The clock in use during the test, unless a game test hands over to its
  // game state's.
  GameClock testClock;
};

// A game state with every control created and the game's handlers connected.
class GameTest : public HeadlessTest {
 protected:
  void SetUp() override;

  // A hunt under way on the hunting screen: stored pictures loaded, the
  // menu hidden, the panel's buttons live.
  void ShowHuntingScreen();

  std::unique_ptr<GameState> game;
};

// The pointer's display count, left as it was.
int PointerCount();

// Where a pointer sent to the screen's corner ends up: the corner itself
// unless the pointer is still held inside a rectangle.
Point PointerSentToCorner();

// The folder with the built program, its art and its sounds.
std::filesystem::path BuildDirectory();
