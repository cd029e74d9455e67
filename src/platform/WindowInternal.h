// State shared by the window's own source files (not for the game).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/PointerArt.h"

struct SDL_Window;
struct SDL_Cursor;
struct SDL_WindowEvent;
union SDL_Event;
struct SDL_Surface;

// What the pointer is over, or what holds the mouse while a button is down.
struct MouseTarget {
  Surface* surface = nullptr;    // the surface under the pointer
  Hotspot* hotspot = nullptr;    // or one of its hotspots
  CheckBox* checkBox = nullptr;  // or one of its check boxes

  bool operator==(const MouseTarget&) const = default;
};

// A picture laid over the whole scene when the window is presented (the
// message box), so that taking it away shows the scene as it was. Its pixels
// are 0xAARRGGBB and cover `rect`, in screen pixels.
struct Overlay {
  Rect rect;
  std::vector<uint32_t> pixels;
};

struct WindowInternals {
  SDL_Window* window = nullptr;
  bool headless = false;
  int windowWidth = 0;
  int windowHeight = 0;

  // The game's screen: the window's size, or 640x480 scaled up to fill it.
  // In a window of its own (--window) the scene is always scaled to fit, and
  // this says whether the window is in full screen.
  bool sceneScaled = false;
  bool windowed = false;
  // A window manager offers the desktop's full-screen state.
  bool managed = false;
  // The display's bounds, which a window in full screen covers.
  Rect display;
  // Where a window was before the full screen without a window manager
  // moved it over the display, to put it back.
  Rect restored;

  std::vector<Surface*> surfaces;
  std::vector<Hotspot*> hotspots;
  std::vector<CheckBox*> checkBoxes;
  std::vector<Shape*> shapes;
  std::vector<PeriodicTimer*> timers;
  std::vector<std::pair<const Surface*, Pointer>> surfacePointers;

  bool repaintNeeded = false;   // controls changed since the last presentation
  bool layoutChanged = true;    // the whole window must be repainted
  double lastPresentTime = -1;  // real seconds

  EventHandler handler;
  std::function<void(int)> endHandler;
  std::function<void()> waitObserver;
  std::function<void()> presentObserver;

  // Mouse.
  Point pointer;  // screen pixels
  int buttonsDown = 0;
  MouseTarget captured;
  MouseTarget hovered;
  double hoverSince = 0;
  bool tooltipShown = false;
  int cursorCount = 0;
  std::optional<Rect> confinement;
  std::array<SDL_Cursor*, kPointerCount> cursors{};
  std::optional<Pointer> currentPointer;

  std::optional<Overlay> overlay;
  // The player has been told of a picture that could not be loaded.
  bool pictureFailureReported = false;
};

WindowInternals& Internals();

// Forgets every control (ResetWindowState).
void RemoveAllControls();

// Opens and closes the sound device, with the window (Sound.cpp).
void OpenSound();
void CloseSound();

// Scripted input (InputScript.cpp): the clock time of the next scheduled
// event (a large value when none is left), and feeding every event whose time
// has come into the window's queue.
double NextScheduledInputTime();
void InjectDueInput();

// The size of a window of its own (Display.cpp): the largest whole multiple
// of the scene that fits the desktop's usable area with room for the
// window's frame, and at least the scene itself.
Point WindowedSize(Rect usable);

// The window's icon: the 32-bit BMP at `path` as ARGB pixels, or nothing
// when it cannot be read or is not a sensible icon (Window.cpp).
SDL_Surface* LoadWindowIcon(const std::string& path);

// Puts the display as it was after opening: the scene unscaled, or a window
// of its own out of full screen.
void ResetDisplay();

// Conversions between the game's screen pixels and the real window's.
double SceneScale();
Point ScreenToWindow(Point screen);
Point WindowToScreen(Point window);
Rect ScreenToWindow(Rect screen);

// Draws the window's content now.
void PresentNow();
// Shows what has been drawn if it is due (called while drawing on a shown
// surface, so long loops that handle no events still reach the screen).
void PresentIfDue();

// Every wait, sleep and blocking sound of the layer calls this first, so that
// what was drawn reaches the screen before the program stops drawing for a
// while (drawing itself presents at most sixty times a second and may leave
// the last picture of a frame unshown).
void BeforeWaiting();

// The point clamped into the pointer's confinement, if any.
Point ConfinedPointer(Point screen);
// Hands the pointer's confinement (or its absence) to SDL again.
void ApplyPointerConfinement();

// The window is asked to close (its close button, the desktop, SIGTERM): the
// game's unload handler runs and the program ends. Every loop that reads SDL's
// queue itself hands these requests here.
void CloseRequested();

// The next event of a modal loop (a message box, a pause). On the real
// clock it sleeps until one comes. On the virtual clock the scheduled input is the
// only source: the clock moves on to its next event, and when none is left,
// nothing can ever come and the result is false.
bool WaitForNextEvent(SDL_Event& event);

// The window uncovered, resized or closed (EventLoop.cpp).
void HandleWindowChange(const SDL_WindowEvent& event);

// Pauses and resumes every playing sound (Sound.cpp).
void PauseSounds(bool paused);

// Mouse routing (EventRouting.cpp).
void RoutePointerMove(Point screen);
void RouteButton(Point screen, int button, bool down);
void UpdateTooltip();
void ShowPointerImage(Pointer pointer);
void Dispatch(const ControlEvent& event);

// The scene: the first shown surface, which the game's 640x480 pictures
// fill. Its place in screen pixels, or nothing when no surface is shown.
std::optional<Rect> SceneRect();

// The scene as the player sees it, with its controls but without the layer's
// overlays (message box, notice); 0x00RRGGBB pixels.
struct SceneImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};
std::optional<SceneImage> ComposeScene();

// Saves the composed scene as a BMP file.
bool SaveSceneBitmap(const std::string& path);

// The notice (Notice.cpp): its picture placed at the top centre of the
// scene, or null when none is shown.
const Overlay* PlacedNotice();
// Takes the notice away once its time is over, asking for a repaint. Called
// by event processing and before every wait.
void ExpireNotice();
