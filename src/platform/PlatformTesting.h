// For tests and scripted runs only. These entries let a test (or a run with
// --script or --dpi, set up in src/core/Program.cpp) drive and watch the
// platform layer: scripted input on the virtual clock, scripted message box
// answers, silent sounds, the histories of what was shown and played, and
// hooks on the window. The game itself never calls them; its entries are in
// Platform.h.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Platform.h"

// ---- Clock -------------------------------------------------------------------

// Goes back to the platform's own real clock (what it reads before UseClock).
// Called by test fixtures before their clock goes away.
void UsePlatformClock();
// The clock the platform reads now. Called by tests that read or advance the
// time their scripted input is scheduled against (and by the layer itself).
GameClock& ClockInUse();

// Makes LocalDateTimeText give `text` (empty: the local time again). Tests use
// it for the dates of the hunts they record.
void SetLocalDateTimeOverride(const std::string& text);

// ---- Scripted input ----------------------------------------------------------
// Mouse, key and window events fed through the same event processing as a
// person's, at set times of the (virtual) clock. Positions are pixels of the
// 640x480 scene.
//
// Script lines, one action each ("#" starts a comment):
//   at SECONDS move X Y
//   at SECONDS press X Y [left|right|middle]    (button down)
//   at SECONDS release X Y [left|right|middle]  (button up)
//   at SECONDS click X Y [left|right|middle]    (down and up)
//   at SECONDS key NAME                    (escape, return, enter (the keypad's),
//                                           pause, space, f11, f12, keypad-plus,
//                                           keypad-minus, or a single character;
//                                           alt+NAME with Alt held)
//   at SECONDS close                       (the window's close button)
//   at SECONDS focus-out                   (another window takes the keyboard)
//   at SECONDS screenshot FILE.bmp         (saves the scene as shown)
//   answer yes|no|ok                       (next message box's answer)

enum class ScriptAction { Move, Press, Release, Click, Key, Close, FocusOut, Screenshot };

struct ScriptEvent {
  double time = 0;
  ScriptAction action = ScriptAction::Move;
  int x = 0;
  int y = 0;
  int button = 1;
  std::string text;  // key name or file name
};

// Reads a script; returns false (with a message on stderr) when a line cannot
// be understood. Called by the program once for --script, before start-up.
bool LoadInputScript(const std::string& path);

// Called by tests to play input at a set time, and to drop what is left.
void ScheduleInput(const ScriptEvent& event);
void ClearScheduledInput();
bool ScheduledInputPending();

// ---- Message boxes -----------------------------------------------------------

// Scripted answers, taken in order by the next boxes shown.
void QueueMessageAnswer(MessageAnswer answer);
void ClearMessageAnswers();
// When set, a box with no queued answer is not shown but answered with its
// default (OK, or No for a question). Called by the program for --script.
void SetMessagesScripted(bool scripted);

// Every text shown, in order.
const std::vector<std::string>& MessageHistory();
void ClearMessageHistory();

// ---- Sound -------------------------------------------------------------------

// Makes waiting playback return at once. Called by the program for --script.
void SetSoundsFinishAtOnce(bool atOnce);
bool SoundPlaying();
void StopSound();

// Every sound started, in order.
struct SoundStart {
  std::string path;
  SoundMode mode;
};
const std::vector<SoundStart>& SoundHistory();
void ClearSoundHistory();

// The volume in effect, in percent.
int SoundVolume();
// A meter on the mixed output the sound device plays: the largest sample
// magnitude (0 to 32767) since the meter was last reset. Resetting first
// starts it.
void ResetOutputMeter();
int OutputMeterPeak();

// ---- Text --------------------------------------------------------------------

// Looks for the DejaVu faces in `folder` instead of the system's font folder
// (empty: the system's again), dropping the fonts opened so far. Called by
// tests that stand in for a machine without the fonts.
void UseFontFolder(const std::string& folder);

// ---- Cursor ------------------------------------------------------------------

Point PointerPosition();

// ---- Display -----------------------------------------------------------------

// Takes the desktop's font scale as `dotsPerInch` (0 or less: from
// THISTLEBROOK_DPI or the desktop again). Called by the program for --dpi.
void SetDotsPerInchOverride(int dotsPerInch);
// Makes every display change fail, to exercise the refusal path.
void SetDisplayChangesRefused(bool refused);

// ---- Files and settings ------------------------------------------------------

// Where the data search looks: the folder THISTLEBROOK_PROGRAM_DIR names (may
// be empty), the executable's folder, the folder configured at build time and
// the player's data folder.
struct DataSearch {
  std::string programOverride;
  std::string programDirectory;
  std::string installedDirectory;
  std::string playerDirectory;
};

// What the search found: the data folder (empty when none held the
// pictures), the folder for the player's files and every folder looked in.
struct DataFolders {
  std::string data;
  std::string saves;
  std::vector<std::string> tried;
};

DataFolders FindDataFolders(const DataSearch& search);

// Runs the game as if from its own folder `directory`: the data and the
// player's files both there.
void SetProgramDirectory(const std::string& directory);
// Runs the game with the folders given, as if the search had found them.
void UseDataFolders(const DataFolders& folders);

// $XDG_CONFIG_HOME/thistlebrook, or $HOME/.config/thistlebrook when
// XDG_CONFIG_HOME is unset, empty or not an absolute path. Empty when no home
// folder can be found at all.
std::string SettingsDirectory();
// Puts the settings folder at `folder` instead (empty: back to the rule
// above). Tests use it because changing the environment while the sound
// thread reads it is a data race.
void SetSettingsDirectoryOverride(const std::string& folder);

// Calls `observer` with the path of each file and folder made to reach the
// disk as a file is replaced or set aside, in order (empty: no more calls).
// Tests use it to see a save made durable: the new file synced before its
// rename, its folder after.
void SetFileSyncObserver(std::function<void(const std::string& path)> observer);

// Puts screenshots in `folder` instead of Thistlebrook/ of the pictures
// folder (empty: back to that). Tests use it so as never to write into the
// player's home.
void SetScreenshotFolderOverride(const std::string& folder);
// Where SaveScreenshot puts its files now.
std::string ScreenshotFolder();

// ---- Notices -----------------------------------------------------------------

// The text of the notice shown; empty when none is, or its time is over.
std::string ShownNotice();

// ---- Surfaces ----------------------------------------------------------------

// Sets a picture from pixels already in memory and shows it, as loading does.
// `pixels` must hold width * height values; anything else leaves the surface
// as it was.
void SetPicture(Surface& surface, int width, int height, const std::vector<uint32_t>& pixels);

// Scales the source rectangle of a surface onto the destination rectangle of
// the same surface; the rectangles may overlap. Each destination pixel takes
// the source pixel under its centre. Clipped to the surface: destination
// pixels whose source lies off the surface keep their colour.
void StretchTransfer(Surface& surface, Rect destination, Rect source);

// A box's outline runs along its left and top edges and along Right() - 1 and
// Bottom() - 1; the surface's fill style fills it first.
void DrawBox(Surface& surface, Rect box, Color color);

// The pixel at (x, y), or 0 outside the surface.
uint32_t PixelAt(const Surface& surface, int x, int y);

// ---- Window ------------------------------------------------------------------

// Closes the window and SDL (EndProgram does so on its way out).
void CloseWindow();

// A handler EndProgram runs first, before it closes the window and exits; a
// test's handler throws, so the program's code is left without exiting.
void SetProgramEndHandler(std::function<void(int)> handler);

// Reads the window's pixels (0x00RRGGBB) under a rectangle of screen pixels,
// as last presented; outside the window reads 0.
std::vector<uint32_t> ReadWindowPixels(Rect screen);

// Called after every presentation, with the window showing it (tests look at
// the screen there); an empty function stops it.
void SetPresentObserver(std::function<void()> observer);

// Called at the start of every wait once what was drawn has reached the
// screen (tests look at the screen there); an empty function stops it.
void SetWaitObserver(std::function<void()> observer);

// Puts the window back as it was just after opening: unscaled, pointer shown
// and free, no controls.
void ResetWindowState();
