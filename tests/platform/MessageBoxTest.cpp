// The game's own message box on the dummy driver, answered by scheduled input
// on the virtual clock: its keys and buttons in both presentations, the
// pointer, the scene under it, its drawing, close requests, and the boxes
// that cannot be shown.
#include <SDL.h>

#include <string>
#include <vector>

#include "platform/MessageBoxArt.h"
#include "platform/MessageBoxScreen.h"
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "platform/WindowInternal.h"
#include "support/HeadlessTest.h"

namespace {

// The question put up in the tests; its CRLF splits it into two lines of the box.
const char* const kQuestion =
    "Would you like to play in Full Screen Mode.\r\n('No' will exit the game.)";
// kQuestion as the failure report prints it, with the CRLF turned into a space.
const char* const kQuestionOnOneLine =
    "Would you like to play in Full Screen Mode. ('No' will exit the game.)";
// A one-button notice; its leading space is part of the text.
const char* const kNotice = " Please select a Dog first";
// Three CRLF-separated lines, the first two too long for one line of the box.
const char* const kLongRefusal =
    "TBK requires a 'Small Font' video driver unless run in Full Screen Mode.\r\n"
    "Your current driver is not set to use Small Fonts at resolutions above VGA.\r\n"
    "The game will stay at this resolution.";

// Where the game centres its 640x480 scene on the dummy driver's 1024x768
// desktop.
constexpr Point kSceneOrigin{192, 144};

// The middle point of a rectangle, with halves rounded down: a width of 75 from left 100 gives
// 137.
Point Centre(Rect rect) {
  return Point{rect.left + rect.width / 2, rect.top + rect.height / 2};
}

// The whole window's pixels as last presented (unscaled: the screen is the
// window).
std::vector<uint32_t> WindowPixels() {
  // Reads the whole window at the screen's size, so an index maps to window pixels row by row.
  return ReadWindowPixels(Rect{0, 0, ScreenWidth(), ScreenHeight()});
}

// How many pixels differ, inside or outside a rectangle of the window.
struct Differences {
  // Changed pixels inside the rectangle given to Compare.
  int inside = 0;
  // Changed pixels everywhere else; callers pass Rect{} to count every change here.
  int outside = 0;
};

// Walks both buffers in step up to the shorter one, turning index i into x = i % width and y = i /
// width of the screen. With a 1024-wide screen, index 2050 is 2,2.
Differences Compare(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, Rect rect) {
  Differences count;
  const int width = ScreenWidth();
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    if (a[i] == b[i]) continue;
    const Point at{int(i % size_t(width)), int(i / size_t(width))};
    (PointInRect(rect, at) ? count.inside : count.outside)++;
  }
  return count;
}

// Grows the box by kMessageShadowReach on every side, giving the area the box may paint, shadow
// included.
Rect WithShadow(Rect box) {
  return Rect{box.left - kMessageShadowReach, box.top - kMessageShadowReach,
              box.width + 2 * kMessageShadowReach, box.height + 2 * kMessageShadowReach};
}

// The layout the box takes for a text, read from a box put up for a moment.
MessageBoxLayout LayoutOf(const std::string& text, MessageButtons buttons, MessageIcon icon) {
  // Constructing the screen puts the box up and the layout is read while it is shown; the box is
  // taken down when the object is destroyed on return.
  MessageBoxScreen box(text, buttons, icon);
  return box.Layout();
}

// Queues a raw SDL mouse event at window pixels, bypassing scripted input. Motion events fill the
// motion fields and button events the button fields of the union.
void PushMouse(Uint32 type, Point window, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event event{};
  event.type = type;
  if (type == SDL_MOUSEMOTION) {
    event.motion.x = window.x;
    event.motion.y = window.y;
  } else {
    event.button.button = button;
    event.button.x = window.x;
    event.button.y = window.y;
  }
  SDL_PushEvent(&event);
}

// A move to the point, then a press and a release there, in the order a real click arrives.
void PushClick(Point window) {
  PushMouse(SDL_MOUSEMOTION, window);
  PushMouse(SDL_MOUSEBUTTONDOWN, window);
  PushMouse(SDL_MOUSEBUTTONUP, window);
}

bool InputLeftForTheGame() {
  // SDL2 numbers its keyboard, text and mouse events between SDL_KEYDOWN and SDL_MOUSEWHEEL, so
  // this asks whether any such input is still queued.
  return SDL_HasEvents(SDL_KEYDOWN, SDL_MOUSEWHEEL);
}

// A scene with a pattern no box could leave unnoticed, a timer running and a
// handler that records whatever reaches the game.
class MessageBoxTest : public HeadlessTest {
 protected:
  // Each test starts with the patterned scene painted into the window and a timer firing every 50
  // ms. Any time the box lets through therefore reaches the handler as Timer events.
  void SetUp() override {
    HeadlessTest::SetUp();
    SetMessagesScripted(false);
    scene.shown = true;
    // The pattern is the scene's stored picture, which repainting keeps.
    std::vector<uint32_t> pattern(640 * 480);
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x)
        pattern[size_t(y * 640 + x)] = uint32_t(x * 0x010307 ^ y * 0x070301);
    }
    SetPicture(scene, 640, 480, pattern);
    AddSurface(scene);
    // 192,144 centres the 640x480 scene on the 1024x768 desktop: (1024-640)/2 and (768-480)/2.
    MoveSurface(scene, kSceneOrigin.x, kSceneOrigin.y);
    SetVisible(scene, true);
    AddTimer(timer);
    SetInterval(timer, 50);
    SetEnabled(timer, true);
    SetEventHandler([this](const ControlEvent& event) { gameEvents.push_back(event.kind); });
    // Puts the scene into the window so that pixel comparisons start from it.
    RepaintWindow();
  }

  void TearDown() override {
    // Drops any SDL events a test left queued, so none of them reach the next test.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    HeadlessTest::TearDown();
  }

  // A place of the box in the scene's pixels, where scripted clicks go.
  Point InScene(Point screen) const { return Point{screen.x - scene.left, screen.y - scene.top}; }

  // The game's scene, holding the pattern.
  Surface scene;
  // Ticks every 50 ms once set up.
  PeriodicTimer timer;
  // Kinds of every event delivered to the game's handler; while a box holds the game, this must
  // stay empty.
  std::vector<EventKind> gameEvents;
};

// Where a mouse step acts, resolved against the box's layout.
enum class Place { FirstButton, SecondButton, Sheet, OutsideTheBox };

// One scripted input: a key named as scripts name it, or a mouse action at a place with a button
// number.
struct Step {
  ScriptAction action = ScriptAction::Key;
  const char* key = "";
  Place place = Place::FirstButton;
  int button = 1;
};

Step Key(const char* name) {
  return Step{ScriptAction::Key, name};
}

Step Mouse(ScriptAction action, Place place, int button = 1) {
  return Step{action, "", place, button};
}

Step Click(Place place, int button = 1) {
  return Mouse(ScriptAction::Click, place, button);
}

// Turns a place into a screen point: a button's centre, a point 4 pixels into the sheet's corner,
// or 15 pixels left of the box at half its height.
Point PlaceOnScreen(const MessageBoxLayout& layout, Place place) {
  switch (place) {
    case Place::FirstButton:
      return Centre(layout.buttons[0].rect);
    case Place::SecondButton:
      return Centre(layout.buttons[1].rect);
    case Place::Sheet:
      return Point{layout.sheet.left + 4, layout.sheet.top + 4};
    case Place::OutsideTheBox:
      return Point{layout.box.left - 15, layout.box.top + layout.box.height / 2};
  }
  return Point{};
}

struct AnswerCase {
  const char* name;
  MessageButtons buttons;
  std::vector<Step> steps;
  MessageAnswer answer;
};

void PrintTo(const AnswerCase& c, std::ostream* out) {
  *out << c.name;
}

class MessageBoxAnswerTest : public MessageBoxTest,
                             public ::testing::WithParamInterface<AnswerCase> {};

// Each step comes a second after the one before; the box must answer at the
// last step and not before, and leave nothing of the input to the game.
TEST_P(MessageBoxAnswerTest, AnswersOnlyToItsKeysAndButtons) {
  // The text follows the buttons. The layout is read first so clicks can be aimed at its buttons,
  // then converted from screen to scene pixels as scripted clicks expect.
  const AnswerCase& c = GetParam();
  const std::string text = c.buttons == MessageButtons::YesNo ? kQuestion : kNotice;
  const MessageBoxLayout layout = LayoutOf(text, c.buttons, MessageIcon::None);
  double time = 0;
  for (const Step& step : c.steps) {
    const Point at = InScene(PlaceOnScreen(layout, step.place));
    // ++time places the steps at 1, 2, 3 and so on, in seconds.
    ScheduleInput(ScriptEvent{++time, step.action, at.x, at.y, step.button, step.key});
  }

  // The box runs its own wait on the virtual clock until a step answers it.
  EXPECT_EQ(ShowMessage(text, c.buttons, MessageIcon::None), c.answer);

  // The clock stops at the step that answered, so an answer at an earlier step would leave it
  // short of time.
  EXPECT_DOUBLE_EQ(ClockInUse().RawSeconds(), time) << "answered before the last step";
  // All scheduled input was consumed and none remains in SDL's queue. The game saw nothing, not
  // even the 50 ms timer. The text was recorded once and the overlay is gone.
  EXPECT_FALSE(ScheduledInputPending());
  EXPECT_FALSE(InputLeftForTheGame());
  EXPECT_TRUE(gameEvents.empty()) << "the game saw events or timer ticks";
  EXPECT_EQ(MessageHistory(), std::vector<std::string>{text});
  EXPECT_FALSE(Internals().overlay.has_value());
}

using P = Place;
using A = MessageAnswer;
constexpr auto Ok = MessageButtons::Ok;
constexpr auto YesNo = MessageButtons::YesNo;

// Each case lists its steps and the one answer. Ignored steps come before the answering one, so a
// box that answers early fails the clock check.
INSTANTIATE_TEST_SUITE_P(
    KeysAndClicks, MessageBoxAnswerTest,
    ::testing::Values(
        AnswerCase{"OkReturn", Ok, {Key("return")}, A::Ok},
        AnswerCase{"OkKeypadEnter", Ok, {Key("enter")}, A::Ok},
        AnswerCase{"OkEsc", Ok, {Key("escape")}, A::Ok},
        AnswerCase{"OkClick", Ok, {Click(P::FirstButton)}, A::Ok},
        AnswerCase{
            "OkIgnoresYNAndOtherKeys", Ok, {Key("y"), Key("N"), Key(" "), Key("return")}, A::Ok},
        AnswerCase{"OkIgnoresClicksOffItsButton",
                   Ok,
                   {Click(P::Sheet), Click(P::OutsideTheBox), Click(P::FirstButton, 2),
                    Click(P::FirstButton)},
                   A::Ok},
        AnswerCase{"YesReturn", YesNo, {Key("return")}, A::Yes},
        AnswerCase{"YesKeypadEnter", YesNo, {Key("enter")}, A::Yes},
        AnswerCase{"NoEsc", YesNo, {Key("escape")}, A::No},
        AnswerCase{"YesY", YesNo, {Key("y")}, A::Yes},
        AnswerCase{"YesCapitalY", YesNo, {Key("Y")}, A::Yes},
        AnswerCase{"NoN", YesNo, {Key("n")}, A::No},
        AnswerCase{"YesClick", YesNo, {Click(P::FirstButton)}, A::Yes},
        AnswerCase{"NoClick", YesNo, {Click(P::SecondButton)}, A::No},
        AnswerCase{
            "QuestionIgnoresOtherKeys", YesNo, {Key("a"), Key("5"), Key(" "), Key("n")}, A::No},
        AnswerCase{"QuestionIgnoresClicksOffItsButtons",
                   YesNo,
                   {Click(P::Sheet), Click(P::OutsideTheBox), Click(P::SecondButton, 2),
                    Click(P::SecondButton)},
                   A::No},
        AnswerCase{"PressOnYesReleasedOnNoAnswersNothing",
                   YesNo,
                   {Mouse(ScriptAction::Press, P::FirstButton),
                    Mouse(ScriptAction::Release, P::SecondButton), Key("y")},
                   A::Yes}),
    [](const auto& info) { return std::string(info.param.name); });

// The mode scales the scene by 1.6 into the window; the layout is in screen pixels, while raw SDL
// clicks are in window pixels.
TEST_F(MessageBoxTest, InTheScaledPresentationButtonsAreHitAtTheirScaledPlaces) {
  const uint32_t size = kDisplayFieldWidth | kDisplayFieldHeight;
  ASSERT_TRUE(ChangeDisplayMode(DisplayMode{640, 480, 0, 0, size}));
  MoveSurface(scene, 0, 0);
  ASSERT_DOUBLE_EQ(SceneScale(), 1.6);
  const MessageBoxLayout layout = LayoutOf(kQuestion, YesNo, MessageIcon::Stop);
  EXPECT_NEAR(Centre(layout.box).x, 320, 1) << "centred on the scaled scene";
  const Point yes = Centre(layout.buttons[0].rect);
  const Point no = Centre(layout.buttons[1].rect);
  // Yes's scene pixels taken as window pixels lie off every button once
  // scaled: a box that skipped the conversion would answer Yes there.
  ASSERT_EQ(MessageButtonAt(layout, WindowToScreen(yes)), -1);
  // Raw clicks arrive in window pixels; this first one, at Yes's unscaled centre, must answer
  // nothing.
  PushClick(yes);
  // No's centre times 8/5, the 1.6 scale in integers: a centre at 400,300 becomes 640,480 in the
  // window.
  PushClick(Point{no.x * 8 / 5, no.y * 8 / 5});

  // Only the second click hits a button, so the answer is No.
  EXPECT_EQ(ShowMessage(kQuestion, YesNo, MessageIcon::Stop), MessageAnswer::No);
  EXPECT_FALSE(InputLeftForTheGame());
  EXPECT_TRUE(gameEvents.empty());
}

TEST_F(MessageBoxTest, ThePointerIsShownAndFreeWhileUpThenHiddenAndConfinedAgain) {
  // Hidden means SDL reports the cursor as disabled, grabbed means the window has its mouse grab
  // flag, and held means a confinement rectangle is set on the window.
  SDL_Window* window = Internals().window;
  auto hidden = [] { return SDL_ShowCursor(SDL_QUERY) == SDL_DISABLE; };
  auto grabbed = [window] { return (SDL_GetWindowFlags(window) & SDL_WINDOW_MOUSE_GRABBED) != 0; };
  auto held = [window] { return SDL_GetWindowMouseRect(window) != nullptr; };
  ShowPointer(false);
  const Rect confinement{kSceneOrigin.x + 10, kSceneOrigin.y + 10, 100, 100};
  // The game's pointer state before the box: hidden and confined to a 100x100 square near the
  // scene's corner.
  ConfinePointer(confinement);
  ASSERT_TRUE(hidden() && grabbed() && held());

  // Answered by a click far outside the confinement, after a move there.
  const MessageBoxLayout layout = LayoutOf(kNotice, Ok, MessageIcon::None);
  ASSERT_FALSE(PointInRect(confinement, Centre(layout.buttons[0].rect)));
  const Point ok = InScene(Centre(layout.buttons[0].rect));
  ScheduleMove(1, ok.x, ok.y);
  ScheduleClick(2, ok.x, ok.y);
  int waits = 0;
  int waitsWithThePointerFree = 0;
  // Called at each wait of the box. Each wait must see the pointer shown and free, so the click
  // far outside the square can reach the button.
  SetWaitObserver([&] {
    ++waits;
    waitsWithThePointerFree += !hidden() && !grabbed() && !held();
  });
  EXPECT_EQ(ShowMessage(kNotice, Ok, MessageIcon::None), MessageAnswer::Ok);
  SetWaitObserver(nullptr);

  // Answered by the click at 2 s, after the move at 1 s.
  EXPECT_EQ(ClockInUse().RawSeconds(), 2);
  EXPECT_GE(waits, 2);
  EXPECT_EQ(waitsWithThePointerFree, waits);
  // Once closed, the box restores the hidden, grabbed and confined pointer, with the same
  // rectangle.
  EXPECT_TRUE(hidden() && grabbed() && held());
  EXPECT_EQ(PointerCount(), -1);
  const SDL_Rect* rect = SDL_GetWindowMouseRect(window);
  ASSERT_TRUE(rect);
  EXPECT_EQ(rect->x, confinement.left);
  EXPECT_EQ(rect->w, confinement.width);
}

TEST_F(MessageBoxTest, DrawsOverTheSceneAndTheSceneComesBackWhenItCloses) {
  // The window as it was before the box.
  const std::vector<uint32_t> before = WindowPixels();
  ASSERT_FALSE(before.empty());
  {
    MessageBoxScreen box(kQuestion, YesNo, MessageIcon::Stop);
    const Rect drawn = WithShadow(box.Layout().box);
    const std::vector<uint32_t> during = WindowPixels();
    // Only pixels within the box and its shadow change, and more than half of them do.
    const Differences changed = Compare(before, during, drawn);
    EXPECT_EQ(changed.outside, 0);
    EXPECT_GT(changed.inside, drawn.width * drawn.height / 2);

    // The window loses its content and is exposed: the box paints it again.
    SDL_FillRect(SDL_GetWindowSurface(Internals().window), nullptr, 0);
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    // An expose event yields no answer; after it, the window must match its look from before it
    // was cleared.
    EXPECT_FALSE(box.Handle(exposed).has_value());
    const Differences repainted = Compare(during, WindowPixels(), Rect{});
    EXPECT_EQ(repainted.outside, 0) << "the exposed window lacks the scene or the box";
  }
  // After the box is destroyed at the end of the scope, the window shows the scene again.
  const Differences after = Compare(before, WindowPixels(), Rect{});
  EXPECT_EQ(after.outside, 0) << "the scene was not restored";
  EXPECT_EQ(WindowPixels().size(), before.size());
}

// With the scene and the window hidden, putting up the box shows the window, and every pixel
// outside the box and its shadow stays 0.
TEST_F(MessageBoxTest, ABoxBeforeTheWindowIsShownShowsItOverBlack) {
  SDL_Window* window = Internals().window;
  SetVisible(scene, false);
  SDL_HideWindow(window);
  MessageBoxScreen box(kQuestion, YesNo, MessageIcon::Stop);
  EXPECT_FALSE(SDL_GetWindowFlags(window) & SDL_WINDOW_HIDDEN);
  const std::vector<uint32_t> shown = WindowPixels();
  const Differences drawn =
      Compare(std::vector<uint32_t>(shown.size(), 0), shown, WithShadow(box.Layout().box));
  EXPECT_EQ(drawn.outside, 0) << "something besides the box over black";
  EXPECT_GT(drawn.inside, 0);
}

TEST_F(MessageBoxTest, TextLinesBreakAtCrLfAndWrapInsideTheBox) {
  // Wraps with the real font's measure, as the box does.
  const TextStyle style = MessageTextStyle();
  const auto measure = [&style](const std::string& text) { return MeasureText(text, style).x; };
  const int limit = MessageTextWidthLimit(MessageIcon::Exclamation);
  const std::vector<std::string> lines = WrapMessageText(kLongRefusal, limit, measure);

  // Each of the three lines of the text starts a line of the box; the first
  // two are too long for one line and wrap.
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0].rfind("TBK requires", 0), 0u);
  int starts = 0;
  for (const std::string& line : lines) {
    EXPECT_LE(measure(line), limit) << line;
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
    // Counting lines that begin with the second and third lines' first words shows that each
    // starts a line of its own.
    if (line.rfind("Your current", 0) == 0 || line.rfind("The game will", 0) == 0) ++starts;
  }
  EXPECT_EQ(starts, 2);

  const MessageBoxLayout layout = LayoutOf(kLongRefusal, Ok, MessageIcon::Exclamation);
  // The text block is one line height for each wrapped line and lies within the sheet.
  EXPECT_EQ(layout.text.height, int(lines.size()) * MessageLineHeight());
  EXPECT_GE(layout.text.left, layout.sheet.left);
  EXPECT_LE(layout.text.Right(), layout.sheet.Right());
  EXPECT_LE(layout.text.Bottom(), layout.sheet.Bottom());
}

// Pixels of the painted box, by kind.
struct Census {
  int red = 0;    // the stop icon's enamel
  int amber = 0;  // the exclamation icon's enamel
  int ink = 0;    // the message's lettering
};

// Counts pixels of a painted picture by colour class within an area given in screen pixels,
// shifted into the picture by its rect's corner. The area must lie inside picture.rect. The
// channels come from bits 16, 8 and 0 of each pixel.
Census Count(const Overlay& picture, Rect area) {
  Census census;
  for (int y = area.top; y < area.Bottom(); ++y) {
    for (int x = area.left; x < area.Right(); ++x) {
      const uint32_t pixel = picture.pixels[size_t((y - picture.rect.top) * picture.rect.width +
                                                   (x - picture.rect.left))];
      const int r = (pixel >> 16) & 0xFF;
      const int g = (pixel >> 8) & 0xFF;
      const int b = pixel & 0xFF;
      census.red += r > 150 && g < 90 && b < 80;
      census.amber += r > 200 && g > 110 && b < 100 && r - b > 130;
      census.ink += r < 110 && g < 80 && b < 50;
    }
  }
  return census;
}

// The top 8 bits of the pixel at a screen point, which the checks below read as opacity.
uint32_t Alpha(const Overlay& picture, Point screen) {
  return picture.pixels[size_t((screen.y - picture.rect.top) * picture.rect.width +
                               (screen.x - picture.rect.left))] >>
         24;
}

// An icon, and whether its red or its amber enamel should appear.
struct IconCase {
  const char* name;
  MessageIcon icon;
  bool red;
  bool amber;
};

class MessageBoxArtTest : public MessageBoxTest, public ::testing::WithParamInterface<IconCase> {};

TEST_P(MessageBoxArtTest, PaintsTheIconTheTextAsksForBesideItsLettering) {
  const IconCase& c = GetParam();
  const MessageBoxLayout layout = LayoutOf(kNotice, Ok, c.icon);
  // Paints the box directly, without putting it up, so its pixels can be counted.
  const Overlay picture = PaintMessageBox(layout, {kNotice}, c.icon, -1, -1);
  ASSERT_EQ(picture.pixels.size(), size_t(picture.rect.width * picture.rect.height));

  const Census sheet = Count(picture, layout.sheet);
  // More than 100 red or amber pixels in the sheet marks that icon as painted, and all of them
  // must lie inside the icon's rectangle.
  EXPECT_EQ(sheet.red > 100, c.red) << sheet.red;
  EXPECT_EQ(sheet.amber > 100, c.amber) << sheet.amber;
  EXPECT_EQ(layout.icon.IsEmpty(), c.icon == MessageIcon::None);
  if (!layout.icon.IsEmpty()) {
    const Census icon = Count(picture, layout.icon);
    EXPECT_EQ(icon.red, sheet.red) << "red outside the icon";
    EXPECT_EQ(icon.amber, sheet.amber) << "amber outside the icon";
  }
  // More than 40 ink pixels in the text block shows that the lettering was drawn.
  EXPECT_GT(Count(picture, layout.text).ink, 40) << "no lettering";

  // Opaque inside, a soft shadow below, nothing at the picture's corner.
  EXPECT_EQ(Alpha(picture, Centre(layout.box)), 255u);
  // Two pixels below the box, the shadow is partly transparent.
  const uint32_t shadow = Alpha(picture, Point{Centre(layout.box).x, layout.box.Bottom() + 2});
  EXPECT_GT(shadow, 0u);
  EXPECT_LT(shadow, 255u);
  EXPECT_EQ(Alpha(picture, Point{picture.rect.left, picture.rect.top}), 0u);
}

INSTANTIATE_TEST_SUITE_P(Icons, MessageBoxArtTest,
                         ::testing::Values(IconCase{"Stop", MessageIcon::Stop, true, false},
                                           IconCase{"Exclamation", MessageIcon::Exclamation, false,
                                                    true},
                                           IconCase{"None", MessageIcon::None, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MessageBoxTest, ACloseRequestDuringTheBoxGoesToTheWindowsCloseHandling) {
  // Runs once with SDL_QUIT and once with a close event for the game's window.
  for (const bool fromWindow : {false, true}) {
    SCOPED_TRACE(fromWindow ? "window close event" : "quit event");
    gameEvents.clear();
    ShowPointer(false);
    SDL_Event close{};
    close.type = fromWindow ? SDL_WINDOWEVENT : SDL_QUIT;
    close.window.windowID = SDL_GetWindowID(Internals().window);
    close.window.event = fromWindow ? SDL_WINDOWEVENT_CLOSE : 0;
    SDL_PushEvent(&close);
    // The box hands the request to the window's close handling, which ends the program by throwing
    // ProgramEnded.
    EXPECT_THROW(ShowMessage(kQuestion, YesNo, MessageIcon::None), ProgramEnded);
    // The game got only Unload, the overlay is gone, and the pointer is hidden again as it was
    // before the box.
    EXPECT_EQ(gameEvents, std::vector<EventKind>{EventKind::Unload});
    EXPECT_FALSE(Internals().overlay.has_value());
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    // Shows the pointer again before the next round hides it.
    ShowPointer(true);
  }
}

TEST_F(MessageBoxTest, ABoxNothingCanAnswerIsReportedAndTakesItsDefault) {
  const std::vector<uint32_t> before = WindowPixels();
  // Each case gives the clock mode, the buttons, the default answer and the reason printed.
  const struct {
    const char* name;
    bool virtualClock;
    MessageButtons buttons;
    MessageAnswer answer;
    const char* reason;
  } cases[] = {{"virtual clock, no input left", true, YesNo, MessageAnswer::No,
                "nothing is left to answer it"},
               {"dummy driver, real clock", false, YesNo, MessageAnswer::No,
                "there is no screen (SDL's dummy video driver)"},
               {"dummy driver, real clock, OK box", false, Ok, MessageAnswer::Ok,
                "there is no screen (SDL's dummy video driver)"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The real clock on the dummy driver and an empty virtual clock both leave nothing that could
    // answer.
    ClockInUse().UseVirtual(c.virtualClock);
    ::testing::internal::CaptureStderr();
    const MessageAnswer answer = ShowMessage(kQuestion, c.buttons, MessageIcon::Stop);
    const std::string report = ::testing::internal::GetCapturedStderr();
    // Switches back to the virtual clock straight after the call, before the checks, so later
    // cases and teardown run on it.
    ClockInUse().UseVirtual(true);
    EXPECT_EQ(answer, c.answer);
    // The report names the reason and gives the text on one line.
    EXPECT_EQ(report, std::string("thistlebrook: cannot show the message box: ") + c.reason + ": " +
                          kQuestionOnOneLine + "\n");
    EXPECT_FALSE(Internals().overlay.has_value());
    EXPECT_EQ(Compare(before, WindowPixels(), Rect{}).outside, 0);
  }
  // Each case still recorded its text, three in all.
  EXPECT_EQ(MessageHistory().size(), 3u);
}

TEST_F(MessageBoxTest, QueuedAnswersStillComeFirstAndShowNothing) {
  const std::vector<uint32_t> before = WindowPixels();
  // A queued answer is taken at once: nothing is printed, no time passes and nothing is drawn, but
  // the text is still recorded.
  QueueMessageAnswer(MessageAnswer::Yes);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(ShowMessage(kQuestion, YesNo, MessageIcon::Stop), MessageAnswer::Yes);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(ClockInUse().RawSeconds(), 0);
  EXPECT_EQ(Compare(before, WindowPixels(), Rect{}).outside, 0);
  EXPECT_EQ(MessageHistory(), std::vector<std::string>{kQuestion});
}

}  // namespace
