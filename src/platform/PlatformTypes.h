// The plain values that the platform's entries (Platform.h) take and give:
// surfaces, the window's controls, events, pointers, display modes and the
// choices of sounds, message boxes and the window. Nothing here is an entry;
// every entry of the platform is declared in Platform.h.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Geometry.h"

// ---- Surfaces ----------------------------------------------------------------
// Pixel surfaces: the game's pictures, its off-screen composition buffers and
// the two surfaces that are shown in the window.

enum class RasterOp { Copy, And, Or };

enum class FillStyle { Transparent, CrossHatch };

struct Surface {
  // Identifies the surface to event handlers (a value of the game's choosing).
  int control = 0;

  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // width * height, 0x00RRGGBB

  // The stored picture; repainting or clearing shows it again. Empty when the
  // surface has no picture, and then clearing fills with `background`.
  std::vector<uint32_t> picture;
  int pictureWidth = 0;
  int pictureHeight = 0;
  uint32_t background = 0;

  // Whether loading a picture resizes the surface to the picture's size.
  bool takesPictureSize = false;
  // Fill used by shapes (circles, boxes) drawn on this surface.
  FillStyle fillStyle = FillStyle::Transparent;

  // Shown surfaces: placed in the window at (left, top) screen pixels.
  bool shown = false;
  // A shown surface that does not keep its drawing shows its stored picture
  // again whenever the window repaints, losing what was drawn on it.
  bool keepsDrawing = true;
  bool visible = false;
  int left = 0;
  int top = 0;
  // Set whenever the pixels change; the window presents dirty shown surfaces.
  bool dirty = false;
};

// How a line of text is lettered: DejaVu Sans, or DejaVu Serif (the lodge's
// lettering), at `size` pixels.
struct TextLook {
  int size = 13;
  Color color;
  bool bold = false;
  bool serif = false;
};

// ---- Pointers ----------------------------------------------------------------
// The game's own mouse pointers, drawn in code as 32x32 colour cursors.

enum class Pointer {
  Arrow,
  BootPrints,
  Paw,
  ShotgunHunt,
  Magnifier,
  PointingHand,
  NoEntry,
  UpArrow,
};

// ---- Controls ----------------------------------------------------------------
// The window's controls besides its surfaces: hotspots (invisible click areas
// that can also show a fill or a caption), graphical check boxes, the outline
// shape and the periodic timer. The game owns them; the window keeps a list of
// them in the order they were added, which is also their stacking order.

struct Hotspot {
  int control = 0;  // the game's identifier of the hotspot array
  int index = 0;    // index within that array
  Surface* parent = nullptr;
  Rect rect;
  bool enabled = false;
  bool visible = true;
  std::string tooltip;
  Pointer pointer = Pointer::PointingHand;

  // A hotspot is transparent and captionless unless the game asks otherwise.
  bool opaque = false;
  Color backColor;
  std::string caption;
  Color foreColor{255, 255, 255};
};

struct CheckBox {
  int control = 0;
  Surface* parent = nullptr;
  Rect rect;
  bool enabled = true;
  bool visible = false;
  int value = 0;  // 0 cleared, 1 ticked
  std::string tooltip;
  Pointer pointer = Pointer::PointingHand;
};

struct Shape {
  Surface* parent = nullptr;
  Rect rect;
  Color color;
  int borderWidth = 1;
  bool visible = false;
};

struct PeriodicTimer {
  int control = 0;
  bool enabled = false;
  int intervalMilliseconds = 0;
  double nextDue = 0;  // clock reading of the next tick while enabled
};

// ---- Events ------------------------------------------------------------------
// What the window tells the game: every mouse, key, timer and window event,
// already routed to the control it concerns.

enum class EventKind {
  MouseDown,
  MouseUp,
  MouseMove,
  Click,     // press and release over the same control
  KeyDown,   // keyCode: 65..90 for letters, 48..57 for digits, kKey* below;
             // shift: the modifier keys held
  KeyPress,  // character: the typed character's code
  Timer,
  Resize,
  Unload,     // the window is asked to close; the program ends after it
  FocusLost,  // the window no longer takes the keyboard (another window does)
};

// Mouse buttons and shift keys, as bit masks.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kMiddleButton = 4;
constexpr int kShiftKey = 1;
constexpr int kControlKey = 2;
constexpr int kAltKey = 4;

// Key codes of KeyDown events for keys that are neither letters nor digits
// (other printable keys arrive as their ASCII code: '-' 45, '=' 61).
constexpr int kKeyPause = 19;
constexpr int kKeyReturn = 13;  // Return and the keypad's Enter
constexpr int kKeyEscape = 27;
constexpr int kKeySpace = 32;
constexpr int kKeyPadPlus = 107;
constexpr int kKeyPadMinus = 109;
constexpr int kKeyF11 = 122;
constexpr int kKeyF12 = 123;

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

// ---- Window ------------------------------------------------------------------

struct WindowOptions {
  std::string caption = "TBK";
  // A 32-bit BMP with alpha below the data folder; a file that cannot be
  // loaded leaves the window without an icon.
  std::string icon = "art/icon.bmp";
  bool headless = false;  // SDL's dummy video and audio drivers
  // A decorated, resizable window of its own with the scene scaled to fit,
  // instead of the borderless one that covers the screen.
  bool windowed = false;
};

// ---- Sound -------------------------------------------------------------------

enum class SoundMode {
  Wait,    // return when the sound has finished
  Async,   // return at once
  Loop,    // return at once; repeat until another sound starts
  NoStop,  // return at once, but never cut a playing sound (then stay silent)
};

// ---- Display -----------------------------------------------------------------

// Which fields of a DisplayMode a change request sets.
constexpr uint32_t kDisplayFieldBitsPerPixel = 0x00040000;
constexpr uint32_t kDisplayFieldWidth = 0x00080000;
constexpr uint32_t kDisplayFieldHeight = 0x00100000;

struct DisplayMode {
  int32_t width = 0;
  int32_t height = 0;
  int32_t bitsPerPixel = 0;
  int32_t frequency = 0;
  uint32_t fields = 0;
};

// ---- Message boxes -----------------------------------------------------------

enum class MessageButtons { Ok, YesNo };
enum class MessageIcon { None, Stop, Exclamation };
enum class MessageAnswer { Ok, Yes, No };

// Where a notice hangs in the scene.
enum class NoticePlace { Top, Bottom };

// ---- The player's files ------------------------------------------------------
// What reading one of the player's own files (kennel.dat, journal.txt) found.

enum class SaveFileStatus {
  Read,        // a regular file, read whole
  Missing,     // no entry of that name, or no folder for the player's files
  TooLong,     // a regular file longer than the limit, not read beyond it
  Folder,      // a folder (or a link to one): the player's, never opened or moved
  NotAFile,    // a FIFO, device or socket: never opened in a way that could wait
  Unreadable,  // an entry that could not be opened or read (a dangling link too)
};

struct SaveFileContents {
  SaveFileStatus status = SaveFileStatus::Missing;
  std::string bytes;  // the file's bytes when Read, else empty
};
