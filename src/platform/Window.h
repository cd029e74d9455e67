// The one borderless window that covers the screen, and the program's life.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Geometry.h"

struct WindowOptions {
  std::string caption = "TBK";
  bool headless = false;  // SDL's dummy video and audio drivers
};

// Starts SDL and creates the window, hidden. Returns false when no window can
// be had, with the reason in WindowOpenFailure(). Without `headless` a window
// nobody can see (no display to open) is a failure, not a quiet fallback.
bool OpenWindow(const WindowOptions& options);
const std::string& WindowOpenFailure();
void CloseWindow();

// Shows the window; the game's resize handler runs before this returns.
void ShowWindow();

// Repaints the window now: shown surfaces that do not keep their drawing
// show their stored pictures again; the others show what was drawn on them.
void RepaintWindow();
// Shows what has been drawn if it is due (called while drawing on a shown
// surface, so long loops that handle no events still reach the screen).
void PresentIfDue();

// Ends the program at once. Tests replace the ending with their own.
[[noreturn]] void EndProgram(int exitCode = 0);
void SetProgramEndHandler(std::function<void(int)> handler);

// The program's title, used as the caption of message boxes.
constexpr const char* kProgramTitle = "Thistlebrook";

// Reads the window's pixels (0x00RRGGBB) under a rectangle of screen pixels,
// as last presented; outside the window reads 0. For tests.
std::vector<uint32_t> ReadWindowPixels(Rect screen);

// Called after every presentation, with the window showing it (tests look at
// the screen there); an empty function stops it.
void SetPresentObserver(std::function<void()> observer);

// Called at the start of every wait once what was drawn has reached the
// screen (tests look at the screen there); an empty function stops it.
void SetWaitObserver(std::function<void()> observer);

// Puts the window back as it was just after opening: unscaled, pointer shown
// and free, no controls (used between tests).
void ResetWindowState();
