/*
 * Parses a text script into timed mouse, key and window actions, keeps them in a queue ordered by
 * time, and turns each due action into an SDL event pushed onto the window's queue when
 * InjectDueInput runs, so normal event processing handles it. "answer" lines instead queue a
 * message-box answer as they are read. LoadInputScript records the last event's time; once the
 * queue is empty and the raw clock passes that time plus the grace period, the program ends with
 * status 3. Scene positions become window positions at injection time, from the first shown
 * surface's position then.
 */
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <fstream>
#include <sstream>

#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "platform/WindowInternal.h"

namespace {

// How long a scripted run may go on after its last event before it is ended,
// so a script that forgets to close the game cannot run for ever.
constexpr double kGraceSeconds = 120;

// Shared by ScheduleInput, NextScheduledInputTime and InjectDueInput; ScheduleInput keeps it
// sorted by time.
std::deque<ScriptEvent>& Pending() {
  static std::deque<ScriptEvent> pending;
  return pending;
}

// Set only after a whole script parses; lastTime is the latest queued event's time then, 0 when
// there was none.
struct ScriptRun {
  bool loaded = false;
  double lastTime = 0;
};

ScriptRun& Run() {
  static ScriptRun run;
  return run;
}

// Runs with no loaded script are never ended here; with a last event at 30 s and the queue empty,
// the program ends at raw clock 150 s.
void EndWhenRunOut() {
  const ScriptRun& run = Run();
  if (!run.loaded || !Pending().empty() || ClockInUse().RawSeconds() < run.lastTime + kGraceSeconds)
    return;
  std::fprintf(stderr, "input script ran out without closing the game\n");
  EndProgram(3);
}

// Scene pixels are relative to the first shown surface, where the game's
// 640x480 scene sits on the screen.
Point SceneToWindow(int x, int y) {
  // Stays (0, 0) when no surface is shown, so scene pixels are then taken as screen pixels.
  Point origin;
  for (const Surface* surface : Internals().surfaces) {
    if (surface->shown) {
      origin = Point{surface->left, surface->top};
      break;
    }
  }
  return ScreenToWindow(Point{origin.x + x, origin.y + y});
}

Uint32 WindowId() {
  SDL_Window* window = Internals().window;
  // 0 when no window exists yet.
  return window ? SDL_GetWindowID(window) : 0;
}

void PushMotion(Point at) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.windowID = WindowId();
  event.motion.x = at.x;
  event.motion.y = at.y;
  SDL_PushEvent(&event);
}

// The game's button masks: 1 left, 2 right, 4 middle.
Uint8 SdlButton(int button) {
  // Every other value, 1 included, maps to the left button.
  if (button == 2) return SDL_BUTTON_RIGHT;
  if (button == 4) return SDL_BUTTON_MIDDLE;
  return SDL_BUTTON_LEFT;
}

void PushButton(Point at, int button, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.windowID = WindowId();
  event.button.button = SdlButton(button);
  event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.button.clicks = 1;
  event.button.x = at.x;
  event.button.y = at.y;
  SDL_PushEvent(&event);
}

void PushText(char character) {
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  text.text.windowID = WindowId();
  // The event is zero-filled, so the single character ends in a terminating zero.
  text.text.text[0] = character;
  SDL_PushEvent(&text);
}

// A key arrives as a key-down followed by the typed character, as from a
// keyboard.
void PushKey(const std::string& name) {
  SDL_Event down{};
  down.type = SDL_KEYDOWN;
  down.key.windowID = WindowId();
  down.key.state = SDL_PRESSED;
  // Keys that type no character.
  static const std::pair<const char*, SDL_Keycode> kNamedKeys[] = {{"escape", SDLK_ESCAPE},
                                                                   {"return", SDLK_RETURN},
                                                                   {"enter", SDLK_KP_ENTER},
                                                                   {"pause", SDLK_PAUSE},
                                                                   {"keypad-plus", SDLK_KP_PLUS},
                                                                   {"keypad-minus", SDLK_KP_MINUS},
                                                                   {"f11", SDLK_F11},
                                                                   {"f12", SDLK_F12},
                                                                   {"space", SDLK_SPACE}};
  // "alt+NAME" holds Alt down with the key.
  std::string bare = name;
  // A prefix test: "alt+f11" becomes "f11" sent with left Alt held.
  if (bare.rfind("alt+", 0) == 0) {
    bare = bare.substr(4);
    down.key.keysym.mod = KMOD_LALT;
  }
  for (const auto& [keyName, code] : kNamedKeys) {
    if (bare != keyName) continue;
    down.key.keysym.sym = code;
    SDL_PushEvent(&down);
    // Space also types a character, so a text event follows its key-down.
    if (code == SDLK_SPACE) PushText(' ');
    return;
  }
  // Other names use only their first character, the keycode lowercased and the text as written:
  // "Q" sends key 'q' and text 'Q', "quit" just 'q'; an empty name, as from "alt+", becomes a
  // space.
  const char character = bare.empty() ? ' ' : bare[0];
  down.key.keysym.sym = SDL_Keycode(std::tolower(static_cast<unsigned char>(character)));
  SDL_PushEvent(&down);
  PushText(character);
}

void PushClose() {
  SDL_Event event{};
  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
}

// Another window takes the keyboard, as when the player switches away.
void PushFocusLost() {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.windowID = WindowId();
  event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&event);
}

void Inject(const ScriptEvent& event) {
  // Worked out for every action but used only by the mouse ones.
  const Point at = SceneToWindow(event.x, event.y);
  switch (event.action) {
    case ScriptAction::Move:
      PushMotion(at);
      break;
    case ScriptAction::Press:
      PushButton(at, event.button, true);
      break;
    case ScriptAction::Release:
      PushButton(at, event.button, false);
      break;
    case ScriptAction::Click:
      // A click moves the pointer first so routing sees the target before the press.
      PushMotion(at);
      PushButton(at, event.button, true);
      PushButton(at, event.button, false);
      break;
    case ScriptAction::Key:
      PushKey(event.text);
      break;
    case ScriptAction::Close:
      PushClose();
      break;
    case ScriptAction::FocusOut:
      PushFocusLost();
      break;
    case ScriptAction::Screenshot:
      // Taken at once during this pass, not pushed as an event.
      SaveSceneBitmap(event.text);
      break;
  }
}

bool ParseButton(std::istringstream& words, ScriptEvent& event) {
  std::string button;
  // With no button word, the default button 1 (left) stays; words after the button are ignored.
  if (!(words >> button)) return true;
  if (button == "left")
    event.button = 1;
  else if (button == "right")
    event.button = 2;
  else if (button == "middle")
    event.button = 4;
  else
    return false;
  return true;
}

bool ParseTimedAction(std::istringstream& words, ScriptEvent& event) {
  std::string action;
  // "at 2.5 click 100 200 right" gives time 2.5, Click, x 100, y 200 and button 2.
  if (!(words >> event.time >> action)) return false;
  if (action == "move" || action == "press" || action == "release" || action == "click") {
    if (!(words >> event.x >> event.y)) return false;
    event.action = action == "move"      ? ScriptAction::Move
                   : action == "press"   ? ScriptAction::Press
                   : action == "release" ? ScriptAction::Release
                                         : ScriptAction::Click;
    return ParseButton(words, event);
  }
  if (action == "key") {
    event.action = ScriptAction::Key;
    // Only the first word after "key" is kept.
    return bool(words >> event.text);
  }
  if (action == "close") {
    event.action = ScriptAction::Close;
    return true;
  }
  if (action == "focus-out") {
    event.action = ScriptAction::FocusOut;
    return true;
  }
  if (action == "screenshot") {
    event.action = ScriptAction::Screenshot;
    return bool(words >> event.text);
  }
  return false;
}

// Answers are queued while parsing, in the script's order, not at a scheduled time.
bool ParseAnswer(std::istringstream& words) {
  std::string answer;
  if (!(words >> answer)) return false;
  if (answer == "yes")
    QueueMessageAnswer(MessageAnswer::Yes);
  else if (answer == "no")
    QueueMessageAnswer(MessageAnswer::No);
  else if (answer == "ok")
    QueueMessageAnswer(MessageAnswer::Ok);
  else
    return false;
  return true;
}

bool ParseLine(const std::string& line) {
  // Everything from the first '#' is dropped; without one, find gives npos and the whole line is
  // kept.
  std::istringstream words(line.substr(0, line.find('#')));
  std::string first;
  if (!(words >> first)) return true;  // blank or comment
  if (first == "answer") return ParseAnswer(words);
  // Any other first word rejects the line.
  if (first != "at") return false;
  ScriptEvent event;
  if (!ParseTimedAction(words, event)) return false;
  // Scheduled as each line parses, so events from lines before a rejected line are already queued.
  ScheduleInput(event);
  return true;
}

bool ParseInputScript(const std::string& text) {
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  // Stops at the first line not understood; lines are counted from 1.
  while (std::getline(lines, line)) {
    ++number;
    if (!ParseLine(line)) {
      std::fprintf(stderr, "input script line %d not understood: %s\n", number, line.c_str());
      return false;
    }
  }
  return true;
}

}  // namespace

bool LoadInputScript(const std::string& path) {
  std::ifstream file(path);
  if (!file) {
    std::fprintf(stderr, "cannot read input script %s\n", path.c_str());
    return false;
  }
  std::stringstream text;
  text << file.rdbuf();
  if (!ParseInputScript(text.str())) return false;
  Run().loaded = true;
  // Back of the whole queue, so events scheduled before loading count too when they are later.
  Run().lastTime = Pending().empty() ? 0 : Pending().back().time;
  return true;
}

void ScheduleInput(const ScriptEvent& event) {
  auto& pending = Pending();
  // Keep the queue in time order; equal times keep the order given.
  auto place = std::upper_bound(pending.begin(), pending.end(), event.time,
                                [](double time, const ScriptEvent& e) { return time < e.time; });
  pending.insert(place, event);
}

void ClearScheduledInput() {
  Pending().clear();
}

bool ScheduledInputPending() {
  return !Pending().empty();
}

double NextScheduledInputTime() {
  // The large value when empty lets a caller take the minimum with another deadline and get that
  // deadline.
  return Pending().empty() ? 1e300 : Pending().front().time;
}

void InjectDueInput() {
  auto& pending = Pending();
  // Compares with the raw clock and loops, so several events due together are all pushed in order;
  // the copy is needed because pop_front destroys the front element.
  while (!pending.empty() && pending.front().time <= ClockInUse().RawSeconds()) {
    const ScriptEvent event = pending.front();
    pending.pop_front();
    Inject(event);
  }
  // Checked after every pass, whether or not anything was injected.
  EndWhenRunOut();
}
