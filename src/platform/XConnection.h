// The game's X connection, watched for the window being destroyed by another
// client and for the connection being cut (xkill, a display server gone).
// Xlib's own handlers would end the program at once with status 1 and
// nothing saved; here both end the game through its close request.
#pragma once

struct SDL_Window;

// Starts watching once the window exists (OpenWindow; nothing on drivers
// other than X11).
void WatchXConnection(SDL_Window* window);
// Every X event SDL hands over (event processing): the window's own
// destruction is a close request.
void NoticeXEvent(const void* systemEvent);
// Whether the window can still be drawn on and read from.
bool XWindowUsable();
// Whether a window manager that keeps the desktop's conventions (EWMH) runs
// on the X display: it names a check window on the root window, and that
// window names itself. Only then are the desktop's full-screen state and
// window frames to be had. Asked once, before the window is made, on a
// connection of its own; false when the display cannot be opened.
bool WindowManagerRunning();
