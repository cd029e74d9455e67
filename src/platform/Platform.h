// The platform layer's contract: every entry the game calls. src/platform/ is
// the only code over SDL; the rest of src/ reaches the screen, the mouse and
// keyboard, the sound device, the display, the settings and program files and
// the clock only through the entries below, in groups by subject. Each entry
// says who calls it and when.
//
// The plain values the entries take and give are in PlatformTypes.h (and
// Geometry.h); the entries for tests and scripted runs only are in
// PlatformTesting.h. Every position the game deals in (mouse, pointer,
// confinement, surface placement) is in the pixels of the screen as the game
// sees it: 640x480 while the scene is scaled (see Display), the desktop's size
// otherwise.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/PlatformTypes.h"

// ---- Surfaces and drawing ----------------------------------------------------

// Gives the surface a new size; the content is cleared to its picture.
// Called by the window's set-up for every surface, and by the moves between
// the field, the shooting scene and the gun adjustment for the work surface.
void ResizeSurface(Surface& surface, int width, int height);

// Loads a 24- or 32-bit BMP from below the program's directory (for example
// "art/if00.bmp") as the surface's picture and shows it. Only a regular file
// is opened (a FIFO or device in its place is never waited on). A file that
// cannot be loaded leaves the surface as it was and returns false; the first
// in a run (since ResetWindowState) is told to the player in a message box
// naming the picture and the folder it was looked for in.
// Called by every screen as it is entered (menus, kennel, guns, help, the
// intro) and by the field and shooting scene for their sheets.
bool LoadPicture(Surface& surface, const std::string& relativePath);

// The same for a BMP held in memory. Called by the window's set-up once, for
// the pictures built into the program.
bool LoadPictureFromMemory(Surface& surface, const void* bytes, size_t size);

// Removes the stored picture; the surface shows only its background.
// Called when the field, the shooting scene or the gun adjustment is entered
// or left, and by the options and credits screens as they close.
void ClearPicture(Surface& surface);

// Repaints the surface from its stored picture (or background), losing
// everything drawn on it since. Called as the field, the shooting scene, the
// gun adjustment and the game bag begin.
void ClearSurface(Surface& surface);

// Copies a width x height block from (sourceX, sourceY) of source to (x, y) of
// destination, combining by op. Both rectangles are clipped so that nothing is
// read or written outside either surface, however far out they lie; source and
// destination may be the same surface.
// Called by every frame of the field, the map, the shooting scene, the gun
// adjustment and the game bag, and by the panel's buttons.
void BlockTransfer(Surface& destination, int x, int y, int width, int height, const Surface& source,
                   int sourceX, int sourceY, RasterOp op);

// Copies a grid of equal cells, cellWidth x cellHeight each, from source to
// destination: cell i lands in column i / rows and row i % rows of the grid
// whose top-left corner is at (x, y), and comes from sourceCorners[i] of
// source. The pixels are those of one BlockTransfer (Copy) per cell, each
// clipped as BlockTransfer clips, but the cells that lie wholly on both
// surfaces are copied without clipping each on its own.
// Called by the map view for each column of its cells and for whole frames.
void CellGridTransfer(Surface& destination, int x, int y, int cellWidth, int cellHeight, int rows,
                      std::span<const Point> sourceCorners, const Surface& source);

// Outline shapes in a colour, clipped to the surface; the surface's fill style
// fills circles inside before the outline is drawn.
// A line includes both ends; on each step along its longer axis it takes the
// nearest pixel, exact halves going to the larger coordinate.
// Called by the field's frame for the aiming pointer and the covey overlay.
void DrawLine(Surface& surface, Point from, Point to, Color color);
// A circle is the midpoint circle of the radius; radius 0 is one pixel.
// Called by the field's covey overlay and by the map for coveys, hunter and dog.
void DrawCircle(Surface& surface, Point centre, int radius, Color color);

// Makes what is drawn on the surface now its stored picture, so that a repaint
// of the window (a change of display, a message box closing) shows it again
// rather than the picture loaded last. Called by the journal screen once it
// has hung the bag icons on a page.
void StoreDrawingAsPicture(Surface& surface);

// bool PointInRect(Rect rect, Point point)
// Whether the point lies in the rectangle (left and top edges inside, right
// and bottom outside). Inline in Geometry.h, which the content generator
// shares. Called by the shooting scene's hit test for each shot at each bird.

// ---- Text --------------------------------------------------------------------
// Lines of text in DejaVu (fonts-dejavu-core), drawn anti-aliased through
// SDL2_ttf with the same fonts as the layer's captions and message boxes.
// Without the fonts (or before the window opens) nothing is drawn and every
// width is 0; the game goes on text-less.

// Blends one line of UTF-8 text into the surface with `topLeft` the top-left
// corner of the line's box, clipped to the surface. The text goes into the
// stored picture as well as the shown pixels, so it stays through repaints
// until the surface is loaded or cleared anew. Called by the journal screen
// as it writes a page.
void DrawTextLine(Surface& surface, Point topLeft, const std::string& text, const TextLook& look);

// The width in pixels the line takes when drawn. Called by the journal screen
// to right-align numbers and to shorten lines that would leave their column.
int TextLineWidth(const std::string& text, const TextLook& look);

// ---- Window ------------------------------------------------------------------
// The one window and the program's life. It covers the screen: a borderless
// window at the display's bounds, in the desktop's full-screen state where a
// window manager offers one. With `windowed` (--window) it is a decorated,
// resizable window of its own instead, the scene scaled to fit it. Either is
// in the task bar with the game's icon and the X class "thistlebrook".

// Starts SDL and creates the window, hidden. Returns false when no window can
// be had, with the reason in WindowOpenFailure(). Without `headless` a window
// nobody can see (no display to open) is a failure, not a quiet fallback.
// Called by the program once, before the controls are made.
bool OpenWindow(const WindowOptions& options);
// Called by the program once, when OpenWindow has failed.
const std::string& WindowOpenFailure();

// Shows the window; the game's resize handler runs before this returns.
// Called by start-up once, before the intro.
void ShowWindow();

// Repaints the window now: shown surfaces that do not keep their drawing
// show their stored pictures again; the others show what was drawn on them.
// Called by the resize handler, the full-screen check box, the options screen
// as it hands over to the gun adjustment, and the shooting scene as it opens.
void RepaintWindow();

// Ends the program at once (closing the window). Called by start-up when the
// player declines full-screen mode on large fonts, and by the menu's Exit.
[[noreturn]] void EndProgram(int exitCode = 0);

// ---- Controls of the window --------------------------------------------------
// Adding a control makes the window draw it and route mouse events to it; the
// control must outlive the window's use of it. Each is called by the window's
// set-up once per control, before start-up.
void AddSurface(Surface& surface);
void AddHotspot(Hotspot& hotspot);
void AddCheckBox(CheckBox& checkBox);
void AddShape(Shape& shape);
void AddTimer(PeriodicTimer& timer);

// Changes made through these are repainted at the next presentation.
// Called by the menus, the kennel, the gun screens and the shooting scene as
// their screens open and close, and by start-up and the hunt's phase changes.
void SetEnabled(Hotspot& hotspot, bool enabled);
void SetVisible(Hotspot& hotspot, bool visible);
// Called by the main menu and the options screen as the options open and close.
void SetVisible(CheckBox& checkBox, bool visible);
// Called by start-up, the full-screen check box and its keys (full screen),
// and by the kennel file's loading (inverted mouse).
void SetValue(CheckBox& checkBox, int value);
// Called by the main menu as the keyboard highlight moves, shows or hides.
void SetVisible(Shape& shape, bool visible);
void MoveShape(Shape& shape, int left, int top);
// Called by the moves between the menus and the hunt, which swap the two
// shown surfaces, and by the resize handler.
void SetVisible(Surface& surface, bool visible);
// Called by the display settings to centre the shown surfaces on the screen,
// at start-up and whenever the display mode changes.
void MoveSurface(Surface& surface, int left, int top);
// The pointer shown over a surface (Arrow until set). Called by the hunting
// panel's mouse moves, which pick the field's pointer under the mouse.
void SetSurfacePointer(Surface& surface, Pointer pointer);
Pointer SurfacePointer(const Surface* surface);
// Called by the kennel's skill bars (captions and bar widths) as a dog is
// shown, and by start-up to clear every caption.
void SetCaption(Hotspot& hotspot, const std::string& caption);
void SetWidth(Hotspot& hotspot, int width);
// Called by the ambient sounds' timer to draw the next interval, and by the
// hunt's phase changes to start and stop that timer.
void SetEnabled(PeriodicTimer& timer, bool enabled);
void SetInterval(PeriodicTimer& timer, int milliseconds);

// Every hotspot of the window in the order it was added. Called by start-up
// once, to reset every hotspot before the intro.
int HotspotCount();
Hotspot& HotspotAt(int position);

// ---- Events ------------------------------------------------------------------

// The game's one handler of every event. Called by the program once, after the
// controls are made and before start-up.
void SetEventHandler(EventHandler handler);

// Runs the handlers of every event waiting now, then returns. Handlers may
// call it again, so handlers run nested inside other handlers.
// Called by the program's main loop, the waits that handle events, and every
// frame of the field, the walk, the map, the shooting scene and the game bag.
void ProcessEvents();

// Sleeps until an event arrives or the next clock tick, whichever is first,
// showing what was drawn meanwhile. Handles no events itself.
// Called by the same loops as ProcessEvents, between their passes.
void IdleUntilNextTick();

// Sleeps until an event arrives or the unrounded clock reaches `rawSeconds`
// (a raw reading of the clock in use), whichever is first, showing what was
// drawn meanwhile. Handles no events itself; returns at once when the time has
// passed. Called by the map's and the shooting scene's frame pacing.
void IdleUntil(double rawSeconds);

// ---- Sound -------------------------------------------------------------------
// WAV playback, one sound at a time. Without a sound device the game runs
// silently.

// Plays a WAV named relative to the program's directory ("audio/db1.wav").
// Starting a sound stops the one playing, except in NoStop mode.
// Called whenever the game makes a sound: the intro, the walk, the dog's
// commands, the ambient timer, the flush and the shots, and the closing.
void PlaySound(const std::string& relativePath, SoundMode mode);

// Sets how loud every sound plays, in percent: 0 silent, 100 as recorded;
// values outside are taken as the nearest end. Kept while no sound device is
// open. Called by start-up with the saved level (0 when muted) and by the
// volume and mute keys.
void SetSoundVolume(int percent);

// ---- Cursor ------------------------------------------------------------------
// The mouse pointer: its display count, its position and its confinement.

// Raises (show) or lowers (hide) the display count and returns it; the
// pointer is hidden while the count is below 0. Called as the shooting scene
// and the gun adjustment begin (hide) and end (show).
int ShowPointer(bool show);

// Called as the shooting scene and the gun adjustment open, to put the pointer
// at their starting aim.
void SetPointerPosition(int x, int y);

// Keeps the pointer within the rectangle (right and bottom exclusive), and
// lets it go again. Called as the shooting scene and the gun adjustment begin
// and end.
void ConfinePointer(Rect rectangle);
void ReleasePointer();

// ---- Display -----------------------------------------------------------------
// Display modes. The 640x480 mode is realised as a scaled presentation: the
// window keeps covering the screen and the scene is scaled up to fill it with
// its aspect kept. Asking for the desktop's own size shows the scene unscaled.
// A window of its own always shows the scene scaled to fit, aspect kept: there
// the 640x480 mode puts the window in full screen (the desktop's full-screen
// state, or over the display's bounds without a window manager), and the
// desktop's size gives the window back.

// Fills `mode` with display mode `index` (0 upward); false when there is no
// such mode, leaving `mode` as it was. Mode 0 is the desktop's own size.
// Called by the display settings before each change of resolution, and by
// start-up once for the desktop's size.
bool ListDisplayMode(int index, DisplayMode& mode);

// Changes the display for this program only. Returns true on success.
// Called by the display settings: at start-up when full screen is kept or
// chosen for large fonts, by the full-screen check box and the keys that work
// it (Alt+Enter, F11), and on closing to give the desktop back its size.
bool ChangeDisplayMode(const DisplayMode& mode);

// The screen size in the game's pixels: 640x480 while the scene is scaled.
// Called by start-up once (the desktop's size when mode 0 cannot be listed)
// and by the display settings to centre the shown surfaces.
int ScreenWidth();
int ScreenHeight();

// The desktop's logical (font) dots per inch: 96 on an unscaled desktop.
// Called by start-up once, to decide whether large fonts need full screen.
int ScreenDotsPerInch();

// ---- Settings ----------------------------------------------------------------
// The private settings file (tbk.ini): plain "[Section]" and "Key=Value" lines
// kept in the player's configuration folder ($XDG_CONFIG_HOME/thistlebrook, or
// $HOME/.config/thistlebrook), never beside the program.

// The integer under `key` in `section` of the settings file `fileName` (a bare
// name; any directory part is dropped). Names match without regard to case.
// A missing file, section or key gives `defaultValue`; a value that does not
// start with digits (after an optional sign) gives 0; a number too large for
// an int gives the nearest int limit. A file that cannot be read as a regular
// file of at most 64 KB (a folder, a FIFO or device, which is never waited on,
// a larger file) counts as missing, with a line on stderr once a run. Called
// by start-up once (full screen, the sound's volume and mute).
int ReadSettingInt(const std::string& section, const std::string& key, int defaultValue,
                   const std::string& fileName);

// Sets `key` in `section` to `value`, creating the folder, file, section or key
// as needed and leaving every other line of the file as it was. The file is
// replaced in one step as the player's files are (see WriteSaveFile), so a
// failed write leaves the old one intact. A damaged file (one that cannot be
// read, but not a folder) is first kept under a free name, tbk.ini.bad or
// tbk.ini.bad.2 and on, and the setting goes in a new file; a folder in the
// file's place is left as it is and the write fails. Either is said once on
// stderr. A file that would grow past 64 KB is not written.
// Called by the display settings whenever the full-screen choice changes, and
// by the volume and mute keys.
bool WriteSetting(const std::string& section, const std::string& key, const std::string& value,
                  const std::string& fileName);

// ---- Files -------------------------------------------------------------------

// The game's pictures, sounds and maps (art/, audio/, field<n>.map) are looked
// for once, in this order: the folder THISTLEBROOK_PROGRAM_DIR names when set
// (tests and scripted runs), else the program's own folder, then
// ../share/thistlebrook beside the program's folder (an installed tree, even
// moved elsewhere), then the data folder the build was configured with. A
// folder holds them when it holds art/logo1.bmp.

// The folder found, absolute; empty when none held the pictures. Called by
// start-up once, which stops with a message when it is empty.
const std::string& DataDirectory();

// Every folder the search looked in, in order. Called by start-up for its
// message when none held the pictures.
const std::vector<std::string>& DataDirectoriesTried();

// The full path of a data file named relative to the data folder, such as
// "field1.map". Called by the picture, sound and map loading.
std::string DataPath(const std::string& relativeName);

// A data file's bytes, read whole, when it is a regular file of at most
// `limit` bytes; nothing when it is missing, longer, not a file (never opened
// in a way that could wait on a FIFO or device) or cannot be read. Called by
// the map's loading as a hunt begins.
std::optional<std::string> ReadDataFile(const std::string& relativeName, size_t limit);

// Why a folder the search looked in does not hold the pictures, when it holds
// the game's other data (its sounds or maps) and so was meant to: a sentence
// naming the pictures folder that is missing or lacks the first picture.
// Empty for a folder that holds none of the data. Called by start-up for its
// message when no folder held the pictures.
std::string MissingPicturesNote(const std::string& folder);

// The folder of the player's own files (kennel.dat, journal.txt). A program
// run from its own folder (the build folder, an unpacked copy) keeps them
// beside itself; an installed one keeps them in the player's data folder
// ($XDG_DATA_HOME/thistlebrook, or ~/.local/share/thistlebrook), since the
// program's folder is not the player's to write. The folder may not exist
// yet; empty when no home folder can be found. Called by the --journal
// report, to say where the journal is kept; the entries below use it.
const std::string& SaveDirectory();

// The player's files are named by a bare name such as "kennel.dat". Each
// entry below finds the file in the save folder by that name compared without
// regard to case, the exact name first, so a KENNEL.DAT copied from elsewhere
// is the kennel too; a file written anew takes the name as given.

// Whether the save folder holds an entry of that name. Called by start-up's
// kennel loading once.
bool SaveFileExists(const std::string& name);

// Reads the file whole when it is a regular file (a link to one is followed)
// of at most `limit` bytes. Anything else is never opened in a way that could
// wait: a folder is Folder and a FIFO, device or socket NotAFile without being
// opened, and a longer file is TooLong without being read beyond the limit.
// Called by the kennel's and the journal's loading at start-up, and by the
// --journal report.
SaveFileContents ReadSaveFile(const std::string& name, size_t limit);

// Writes `bytes` to a new file of a unique name beside the file (created
// exclusively, never through a link someone left there, so two copies of the
// game saving at once never write into each other's), makes them reach the
// disk, renames the new file over the old one and syncs the folder, so that a
// crash, a power cut or a full disk leaves the old file or the new one whole,
// never a mix. The new file keeps the old one's permissions, a read-only one
// too; a link is saved through to the file it ends at, which stays the one in
// use. Makes the save folder (private to the player) when it does not exist
// yet. False when the file could not be replaced (a folder, FIFO or dangling
// link in its place, a folder that cannot be written); the old one is then
// untouched and no new file is left. Called by the kennel's save (start-up,
// hunts, the kennel and gun screens, leaving) and by the journal's after every
// hunt.
bool WriteSaveFile(const std::string& name, const std::string& bytes);

// Renames a damaged file to its own name with ".bad" added or, when that is
// taken, ".bad.2", ".bad.3" ... ".bad.99": nothing is ever replaced or
// deleted. A folder is never moved. The name it now has (no folder part, for
// the player's notice), or empty when there was nothing to rename, it was a
// folder, every name was taken or the rename failed. Called by the kennel's
// and the journal's loading at start-up when the file is damaged, before
// anything is written in its place.
std::string SetSaveFileAside(const std::string& name);

// ---- Clock -------------------------------------------------------------------
// The game's clock. It reads monotonic time since start-up rounded down to a
// whole tick of 1/18.2 s, the pace every wait and speed of the game was tuned
// for. Tests and scripted runs use a virtual clock that jumps ahead whenever
// the program would otherwise sleep, so no test waits in real time.

constexpr double kTicksPerSecond = 18.2;

// The game state holds the clock the game reads (game.clock).
class GameClock {
 public:
  // Seconds since start-up, in whole ticks. Read by the layer's timers and
  // tooltips, and by tests.
  double Seconds() const;
  // The same reading as a single-precision value, as the game stores it.
  // Called by every wait and frame timing of the game.
  float Timer() const;
  // Unrounded seconds since start-up, pauses included: the time the layer's
  // waits, scripted input and notices are measured on. Called by the map's
  // and the shooting scene's frame pacing, which only wait on it.
  double RawSeconds() const;
  // Seconds until the next tick begins. Called by the map's frame pacing.
  double SecondsToNextTick() const;

  // Stops the game's time: Seconds and Timer stand still until Resume, and
  // then go on from where they stopped. Called by the game's pause.
  void Pause();
  void Resume();
  bool Paused() const { return pausedAt_ >= 0; }

  // The virtual clock starts at zero and moves only when advanced. Called by
  // the program once for a scripted run, before start-up.
  void UseVirtual(bool enabled);
  bool Virtual() const { return virtual_; }
  // Moves the virtual clock forward (ignored on the real clock). Called by the
  // layer's waits on the virtual clock, and by tests.
  void Advance(double seconds);
  // Sets the virtual clock back to zero (tests).
  void ResetVirtual() {
    virtualSeconds_ = 0;
    pausedAt_ = -1;
    pausedSeconds_ = 0;
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  // Unrounded seconds of game time: RawSeconds less every pause.
  double RunningSeconds() const;

  bool virtual_ = false;
  double virtualSeconds_ = 0;
  double pausedAt_ = -1;      // RawSeconds when the pause began; -1 when running
  double pausedSeconds_ = 0;  // the length of every pause that has ended
};

// Makes `clock` the one the platform's waits, timers and scripted input read
// and advance. Called by the program once with the game state's clock, before
// the window opens; the clock must outlive its use.
void UseClock(GameClock& clock);

// Sleeps (or, on the virtual clock, jumps) to the start of the next tick
// without looking at events. Called by the waits that handle no events and by
// the walk's frame pacing.
void SleepUntilNextTick();

// ---- Local time --------------------------------------------------------------

// The local date and time now, to the minute, as "2026-12-14 15:30" (always
// that form: "0000-00-00 00:00" when the time cannot be had or has no
// four-digit year). Called by the journal as a hunt starts, for its date.
std::string LocalDateTimeText();

// ---- Random ------------------------------------------------------------------
// The game's random source: uniform numbers in [0, 1), drawn in the order the
// game asks for them. The game state holds the one the game draws from
// (game.random), so a test seeds it on the state.

class RandomSource {
 public:
  // The next number, a multiple of 2^-24 in [0, 1). Called by the birds, the
  // field, the dog, the hunter, the shooting scene and the hunt loop.
  float Next();
  // Seeds the sequence. Called by SeedAtStartUp, and by tests.
  void Seed(uint32_t seed);

  // A repeatable run: SeedAtStartUp uses `seed` instead of the time. Called by
  // the program once for --seed, before start-up.
  void SetFixedSeed(uint32_t seed) { fixedSeed_ = seed; }
  // Seeds from the time of day, or from the fixed seed when one was set.
  // Called by start-up once.
  void SeedAtStartUp();

 private:
  std::mt19937 generator_{1};
  std::optional<uint32_t> fixedSeed_;
};

// ---- Pause -------------------------------------------------------------------

// Waits until the player presses a key or a mouse button in the window, the
// game standing still meanwhile: its sounds paused, the pointer free of any
// confinement and shown, the window still repainted and closable. The key's
// typed character and the button's release belong to the wait, so the game
// sees nothing of the press that ends it; the pointer then goes back where
// the game had it, confined as before. On the virtual clock with no scripted
// input left it returns at once. Called by the game's pause (the P and Pause
// keys, the window losing the keyboard).
void WaitForKeyOrClick();

// ---- Message boxes -----------------------------------------------------------
// Modal message boxes with the program's title as caption, drawn by the layer
// itself over the scene (no desktop fonts or dialogs needed). A box that
// cannot be shown (no window, or no screen and nothing to answer it) is
// reported on stderr and takes its default answer: OK, or No for a question.

// Shows the box and returns the player's answer. Called by start-up (the
// large-font question), the display settings (a refused change), the kennel
// (a damaged file, a failed save), the hunt loop (no dog or gun chosen, a map
// that cannot be played), the V key (the version) and, inside the layer, the
// loading of a picture that cannot be shown.
MessageAnswer ShowMessage(const std::string& text, MessageButtons buttons, MessageIcon icon);

// ---- Notices -----------------------------------------------------------------
// One line of text on a small leather strip at the top (or bottom) centre of
// the scene, drawn by the layer over everything else and never part of a
// screenshot.
// Its time runs on the clock in use's raw reading, which keeps running while
// the game is paused; when it is over the notice goes from the screen at the
// next event processing or wait.

// Shows `text` for `seconds` (0 or less: until HideNotice), replacing the
// notice shown; empty text hides it. At the top centre, or at the bottom
// centre for a notice that should leave the scene's top clear. Called by the
// volume, mute, aiming-speed and screenshot keys, the journal's notice of a
// damaged file (top), and the summary of a hunt on the main menu (bottom).
void ShowNotice(const std::string& text, double seconds, NoticePlace place = NoticePlace::Top);
void HideNotice();

// ---- Screenshots -------------------------------------------------------------

// Saves the scene as the player sees it (its controls, no message box or
// notice) as a PNG in Thistlebrook/ of the player's pictures folder (the
// XDG_PICTURES_DIR of $XDG_CONFIG_HOME/user-dirs.dirs, else ~/Pictures),
// creating the folders as needed. The name is the local date and time,
// thistlebrook-2026-12-14-153012.png, with -2, -3 ... added rather than
// overwrite a file. Returns the file's path, or empty when it could not be
// saved (no scene shown, a folder that cannot be made or written).
// Called by the F12 key.
std::string SaveScreenshot();
