#include "platform/XConnection.h"

// The game's headers come before Xlib's, whose macros (KeyPress, None, ...)
// would otherwise rename their identifiers.
#include "platform/WindowInternal.h"
// clang-format off
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
// clang-format on

#include <cstdio>
#include <cstdlib>

namespace {

struct XWatch {
  Window window = 0;
  bool windowGone = false;
  bool connectionLost = false;
};

XWatch& Watch() {
  static XWatch watch;
  return watch;
}

// Requests made on the window after it was destroyed fail with BadWindow or
// BadDrawable; those mark it gone and are expected. Any other error is
// reported and play goes on, where Xlib would end the program.
int OnXError(Display*, XErrorEvent* error) {
  XWatch& watch = Watch();
  const bool aboutWindow = error->resourceid == watch.window &&
                           (error->error_code == BadWindow || error->error_code == BadDrawable);
  if (aboutWindow) watch.windowGone = true;
  if (aboutWindow || watch.windowGone) return 0;
  std::fprintf(stderr, "thistlebrook: X error %d on request %d.%d, ignored\n",
               int(error->error_code), int(error->request_code), int(error->minor_code));
  return 0;
}

// The connection is gone: nothing may touch the display again. The game's
// close request saves the kennel and ends the program without returning
// here, as Xlib requires of this handler.
int OnXConnectionLost(Display*) {
  XWatch& watch = Watch();
  if (watch.connectionLost) std::_Exit(1);
  watch.connectionLost = true;
  std::fprintf(stderr, "thistlebrook: the connection to the X display was lost; closing\n");
  CloseRequested();
  std::_Exit(0);
}

// A check window left behind by a window manager that has gone answers
// with BadWindow; that only means no manager runs now.
int IgnoreXError(Display*, XErrorEvent*) {
  return 0;
}

// The window that `owner`'s _NET_SUPPORTING_WM_CHECK names, or 0.
Window SupportingCheckWindow(Display* display, Window owner, Atom check) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  Window named = 0;
  const int status = XGetWindowProperty(display, owner, check, 0, 1, False, XA_WINDOW, &type,
                                        &format, &count, &remaining, &data);
  if (status == Success && type == XA_WINDOW && format == 32 && count == 1 && data) {
    named = *reinterpret_cast<Window*>(data);
  }
  if (data) XFree(data);
  return named;
}

}  // namespace

bool WindowManagerRunning() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return false;
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  const auto previousHandler = XSetErrorHandler(IgnoreXError);
  const Window named = SupportingCheckWindow(display, DefaultRootWindow(display), check);
  const bool running = named != 0 && SupportingCheckWindow(display, named, check) == named;
  XSync(display, False);
  XSetErrorHandler(previousHandler);
  XCloseDisplay(display);
  return running;
}

void WatchXConnection(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  Watch() = XWatch{};
  Watch().window = info.info.x11.window;
  XSetErrorHandler(OnXError);
  XSetIOErrorHandler(OnXConnectionLost);
  // The window's own DestroyNotify comes through SDL only as a system event.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void NoticeXEvent(const void* systemEvent) {
  const auto* message = static_cast<const SDL_SysWMmsg*>(systemEvent);
  if (message->subsystem != SDL_SYSWM_X11) return;
  const XEvent& event = message->msg.x11.event;
  if (event.type == DestroyNotify && event.xdestroywindow.window == Watch().window) {
    Watch().windowGone = true;
  }
}

bool XWindowUsable() {
  const XWatch& watch = Watch();
  return !watch.windowGone && !watch.connectionLost;
}
