// What the window tells the game: every mouse, key, timer and window event,
// already routed to the control it concerns.
#pragma once

#include <functional>

enum class EventKind {
  MouseDown,
  MouseUp,
  MouseMove,
  Click,     // press and release over the same control
  KeyDown,   // keyCode: 27 for Esc, 65..90 for letters, 48..57 for digits
  KeyPress,  // character: the typed character's code
  Timer,
  Resize,
  Unload,  // the window is asked to close; the program ends after it
};

// Mouse buttons and shift keys, as bit masks.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kMiddleButton = 4;
constexpr int kShiftKey = 1;
constexpr int kControlKey = 2;
constexpr int kAltKey = 4;

struct ControlEvent {
  EventKind kind = EventKind::MouseMove;
  int control = 0;  // the control's identifier; 0 for the window itself
  int index = 0;    // index within a control array
  int button = 0;
  int shift = 0;
  float x = 0;  // pixels of the control's own surface
  float y = 0;
  int keyCode = 0;
  int character = 0;
};

using EventHandler = std::function<void(const ControlEvent&)>;

void SetEventHandler(EventHandler handler);

// Runs the handlers of every event waiting now, then returns. Handlers may
// call it again, so handlers run nested inside other handlers.
void ProcessEvents();

// Sleeps until an event arrives or the next clock tick, whichever is first,
// showing what was drawn meanwhile. Handles no events itself.
void IdleUntilNextTick();

// Sleeps until an event arrives or the unrounded clock reaches `rawSeconds`
// (a raw reading of the clock in use), whichever is first, showing what was drawn
// meanwhile. Handles no events itself; returns at once when the time has
// passed.
void IdleUntil(double rawSeconds);
