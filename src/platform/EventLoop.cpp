// Event processing: SDL's queue, scripted input, the periodic timers and the
// tooltips, all handled on the one thread, with handlers nested freely.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "platform/WindowInternal.h"
#include "platform/XConnection.h"

namespace {

int MouseButtonMask(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return kLeftButton;
    case SDL_BUTTON_RIGHT:
      return kRightButton;
    case SDL_BUTTON_MIDDLE:
      return kMiddleButton;
    default:
      return 0;
  }
}

// Key codes as the game knows them: letters as capitals, other printable
// keys as ASCII, and the kKey* codes for the keys that type nothing.
int KeyCodeFor(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
      return kKeyEscape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return kKeyReturn;
    case SDLK_PAUSE:
      return kKeyPause;
    case SDLK_KP_PLUS:
      return kKeyPadPlus;
    case SDLK_KP_MINUS:
      return kKeyPadMinus;
    case SDLK_F11:
      return kKeyF11;
    case SDLK_F12:
      return kKeyF12;
    default:
      break;
  }
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= 0 && key < 128) return int(key);
  return 0;
}

int ModifiersOf(Uint16 mod) {
  int held = 0;
  if (mod & KMOD_SHIFT) held |= kShiftKey;
  if (mod & KMOD_CTRL) held |= kControlKey;
  if (mod & KMOD_ALT) held |= kAltKey;
  return held;
}

void HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_SYSWMEVENT:
      NoticeXEvent(event.syswm.msg);
      break;
    case SDL_QUIT:
      CloseRequested();
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        Dispatch(ControlEvent{EventKind::FocusLost});
      } else {
        HandleWindowChange(event.window);
      }
      break;
    case SDL_MOUSEMOTION:
      RoutePointerMove(WindowToScreen(Point{event.motion.x, event.motion.y}));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (const int mask = MouseButtonMask(event.button.button)) {
        RouteButton(WindowToScreen(Point{event.button.x, event.button.y}), mask,
                    event.type == SDL_MOUSEBUTTONDOWN);
      }
      break;
    case SDL_KEYDOWN: {
      ControlEvent key{EventKind::KeyDown};
      key.keyCode = KeyCodeFor(event.key.keysym.sym);
      key.shift = ModifiersOf(event.key.keysym.mod);
      if (key.keyCode) Dispatch(key);
      break;
    }
    case SDL_TEXTINPUT:
      for (const char* c = event.text.text; *c; ++c) {
        const unsigned char character = static_cast<unsigned char>(*c);
        if (character >= 128) continue;
        ControlEvent press{EventKind::KeyPress};
        press.character = character;
        Dispatch(press);
      }
      break;
    default:
      break;
  }
}

// A timer ticks at most once per pass however late it is, as a window
// system's timer messages do.
void FireDueTimers() {
  const double now = ClockInUse().Seconds();
  // Handlers may add or change timers, so walk a copy of the list.
  const std::vector<PeriodicTimer*> timers = Internals().timers;
  for (PeriodicTimer* timer : timers) {
    if (!timer->enabled || timer->intervalMilliseconds <= 0 || now < timer->nextDue) continue;
    timer->nextDue = now + timer->intervalMilliseconds / 1000.0;
    ControlEvent tick{EventKind::Timer};
    tick.control = timer->control;
    Dispatch(tick);
  }
}

bool ShownSurfaceChanged() {
  for (const Surface* surface : Internals().surfaces) {
    if (surface->shown && surface->visible && surface->dirty) return true;
  }
  return false;
}

void PresentIfChanged() {
  const WindowInternals& window = Internals();
  if (window.layoutChanged || window.repaintNeeded || ShownSurfaceChanged()) PresentNow();
}

}  // namespace

void HandleWindowChange(const SDL_WindowEvent& event) {
  WindowInternals& window = Internals();
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
      CloseRequested();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      if (window.window)
        SDL_GetWindowSize(window.window, &window.windowWidth, &window.windowHeight);
      window.layoutChanged = true;
      window.repaintNeeded = true;
      // A resized window scales the scene anew; the confinement follows it.
      if (window.confinement) ApplyPointerConfinement();
      break;
    default:
      break;
  }
}

bool WaitForNextEvent(SDL_Event& event) {
  // Between looks at SDL's queue the loop sleeps at most this long, so that
  // a quit signalled meanwhile is seen soon.
  constexpr int kLongestSleepMilliseconds = 250;
  if (!ClockInUse().Virtual()) {
    if (SDL_PollEvent(&event)) return true;
    do {
      BeforeWaiting();
    } while (!SDL_WaitEventTimeout(&event, kLongestSleepMilliseconds));
    return true;
  }
  for (;;) {
    InjectDueInput();
    if (SDL_PollEvent(&event)) return true;
    // SDL ends a round of polling with a marker of its own, which may come
    // before events pushed meanwhile: the queue must be empty to give up.
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) continue;
    if (!ScheduledInputPending()) return false;
    BeforeWaiting();
    ClockInUse().Advance(NextScheduledInputTime() - ClockInUse().RawSeconds());
  }
}

void BeforeWaiting() {
  ExpireNotice();
  PresentIfChanged();
  if (Internals().waitObserver) Internals().waitObserver();
}

void CloseRequested() {
  // A second request while the game is still closing (a message box of its
  // exit asked to close as well) ends the program at once.
  static bool closing = false;
  if (closing) EndProgram(0);
  struct Closing {
    Closing() { closing = true; }
    ~Closing() { closing = false; }
  } during;
  Dispatch(ControlEvent{EventKind::Unload});
  EndProgram(0);
}

void SetEventHandler(EventHandler handler) {
  Internals().handler = std::move(handler);
}

void Dispatch(const ControlEvent& event) {
  if (Internals().handler) Internals().handler(event);
}

void ProcessEvents() {
  InjectDueInput();
  FireDueTimers();
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event);
  // Destroyed by another client: the game closes as on its close button.
  if (!XWindowUsable()) CloseRequested();
  UpdateTooltip();
  ExpireNotice();
  PresentIfChanged();
}

void IdleUntilNextTick() {
  BeforeWaiting();
  if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
  GameClock& clock = ClockInUse();
  if (clock.Virtual()) {
    // Jump to the next tick, or to a scripted event that comes before it.
    // Timers read the clock in whole ticks, so the next tick is soon enough
    // for them.
    const double now = clock.RawSeconds();
    double next = now + clock.SecondsToNextTick();
    const double scripted = NextScheduledInputTime();
    if (scripted > now && scripted < next) next = scripted;
    clock.Advance(next - now);
    return;
  }
  const int milliseconds = int(clock.SecondsToNextTick() * 1000) + 1;
  SDL_WaitEventTimeout(nullptr, milliseconds);
}

void IdleUntil(double rawSeconds) {
  BeforeWaiting();
  if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
  GameClock& clock = ClockInUse();
  const double now = clock.RawSeconds();
  if (rawSeconds <= now) return;
  if (clock.Virtual()) {
    // Jump to the time, or to a scripted event that comes before it.
    double next = rawSeconds;
    const double scripted = NextScheduledInputTime();
    if (scripted > now && scripted < next) next = scripted;
    clock.Advance(next - now);
    return;
  }
  const int milliseconds = int(std::ceil((rawSeconds - now) * 1000));
  SDL_WaitEventTimeout(nullptr, milliseconds);
}
