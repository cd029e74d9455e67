// A window of its own (--window): decorated and resizable, as large as fits,
// the scene scaled to fit whatever size it is given with its aspect kept.
// Clicks and the pointer's confinement and warps are in scene pixels however
// the window is sized; the bars beside the scene take no clicks.
#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "platform/WindowInternal.h"
#include "support/HeadlessTest.h"

namespace {

constexpr int kSurfaceControl = 1;
constexpr uint32_t kSizeFields = kDisplayFieldWidth | kDisplayFieldHeight;

TEST(WindowedSizeTest, IsTheLargestWholeMultipleOfTheSceneThatFitsWithItsFrame) {
  const struct {
    Rect usable;
    int width;
    int height;
  } cases[] = {
      {{0, 0, 1024, 768}, 640, 480},        // 2x would not fit
      {{0, 0, 1920, 1050}, 1280, 960},      // a full-HD desktop less its panel
      {{0, 0, 1366, 740}, 640, 480},        // a small laptop
      {{0, 0, 1344, 1000}, 640, 480},       // 2x fits the height, not with a frame
      {{0, 0, 2560, 1400}, 1280, 960},      // 3x is too tall
      {{0, 0, 3840, 2120}, 2560, 1920},     // 4x on a 4K desktop
      {{0, 0, 800, 500}, 640, 480},         // smaller than the scene: the scene
      {{0, 0, 0, 0}, 640, 480},             // nothing known
      {{100, 50, 1984, 1504}, 1920, 1440},  // 3x; the usable area's place is no matter
  };
  for (const auto& c : cases) {
    const Point size = WindowedSize(c.usable);
    EXPECT_EQ(size.x, c.width) << c.usable.width << "x" << c.usable.height;
    EXPECT_EQ(size.y, c.height) << c.usable.width << "x" << c.usable.height;
  }
}

// The shared headless window is closed and opened again as a window of its
// own for each test, and given back afterwards.
class OwnWindowTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    ReopenWindow(true);
    surface.control = kSurfaceControl;
    surface.shown = true;
    ResizeSurface(surface, 640, 480);
    AddSurface(surface);
    SetVisible(surface, true);
    SetEventHandler([this](const ControlEvent& event) {
      if (event.kind == EventKind::MouseDown) downs.push_back(Point{int(event.x), int(event.y)});
    });
  }

  void TearDown() override {
    HeadlessTest::TearDown();
    ReopenWindow(false);
  }

  static void ReopenWindow(bool windowed) {
    CloseWindow();
    WindowOptions options;
    options.headless = true;
    options.windowed = windowed;
    ASSERT_TRUE(OpenWindow(options)) << WindowOpenFailure();
  }

  // The player drags the window's frame to a new size.
  static void ResizeTo(int width, int height) {
    SDL_SetWindowSize(Internals().window, width, height);
    ProcessEvents();
  }

  // A left button pressed at a pixel of the real window.
  std::optional<Point> PressAt(int x, int y) {
    downs.clear();
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.windowID = SDL_GetWindowID(Internals().window);
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = SDL_PRESSED;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
    event.type = SDL_MOUSEBUTTONUP;
    event.button.state = SDL_RELEASED;
    SDL_PushEvent(&event);
    ProcessEvents();
    if (downs.empty()) return std::nullopt;
    return downs.front();
  }

  Surface surface;
  std::vector<Point> downs;
};

TEST_F(OwnWindowTest, OpensDecoratedResizableAndInTheTaskBar) {
  const Uint32 flags = SDL_GetWindowFlags(Internals().window);
  EXPECT_TRUE(flags & SDL_WINDOW_RESIZABLE);
  EXPECT_FALSE(flags & SDL_WINDOW_BORDERLESS);
  EXPECT_FALSE(flags & SDL_WINDOW_SKIP_TASKBAR);
  EXPECT_FALSE(flags & SDL_WINDOW_FULLSCREEN);
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(Internals().window, &width, &height);
  EXPECT_EQ(width, 640);  // the dummy display is 1024x768
  EXPECT_EQ(height, 480);
  EXPECT_STREQ(SDL_GetWindowTitle(Internals().window), "TBK");
}

TEST_F(OwnWindowTest, TheScreenIsTheSceneAndTheDesktopItsFirstMode) {
  EXPECT_EQ(ScreenWidth(), 640);
  EXPECT_EQ(ScreenHeight(), 480);
  DisplayMode mode;
  ASSERT_TRUE(ListDisplayMode(0, mode));
  EXPECT_EQ(mode.width, 1024);
  EXPECT_EQ(mode.height, 768);
  ASSERT_TRUE(ListDisplayMode(1, mode));
  EXPECT_EQ(mode.width, 640);
  EXPECT_FALSE(ListDisplayMode(2, mode));
}

// A window wider than 4:3 has bars left and right, a taller one above and
// below; each window pixel maps to the scene pixel under it.
TEST_F(OwnWindowTest, ClicksLandOnTheScenePixelUnderThemAndNotOnTheBars) {
  const struct {
    int windowWidth;
    int windowHeight;
    Point press;
    std::optional<Point> scene;
  } cases[] = {
      // 1000x600: scale 1.25, the scene 800x600 from x 100.
      {1000, 600, {100, 0}, Point{0, 0}},
      {1000, 600, {899, 599}, Point{639, 479}},
      {1000, 600, {500, 300}, Point{320, 240}},
      {1000, 600, {101, 1}, Point{0, 0}},
      {1000, 600, {102, 3}, Point{1, 2}},
      {1000, 600, {99, 300}, std::nullopt},
      {1000, 600, {900, 300}, std::nullopt},
      {1000, 600, {0, 0}, std::nullopt},
      // 600x900: scale 0.9375, the scene 600x450 from y 225.
      {600, 900, {0, 225}, Point{0, 0}},
      {600, 900, {300, 450}, Point{320, 240}},
      {600, 900, {599, 674}, Point{638, 478}},
      {600, 900, {300, 224}, std::nullopt},
      {600, 900, {300, 675}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.windowWidth << "x" << c.windowHeight << " at " << c.press.x
                                    << "," << c.press.y);
    ResizeTo(c.windowWidth, c.windowHeight);
    const std::optional<Point> landed = PressAt(c.press.x, c.press.y);
    ASSERT_EQ(landed.has_value(), c.scene.has_value());
    if (!landed) continue;
    EXPECT_EQ(landed->x, c.scene->x);
    EXPECT_EQ(landed->y, c.scene->y);
  }
}

// The confinement is handed to SDL in window pixels, so it follows the
// scene's scale and place each time the window is resized; warps land on
// the scene pixel asked for.
TEST_F(OwnWindowTest, ConfinementAndWarpsFollowTheScaledScene) {
  ResizeTo(1000, 600);
  ConfinePointer(Rect{100, 100, 200, 100});
  const SDL_Rect* rect = SDL_GetWindowMouseRect(Internals().window);
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->x, 100 + 125);
  EXPECT_EQ(rect->y, 125);
  EXPECT_EQ(rect->w, 250);
  EXPECT_EQ(rect->h, 125);

  ResizeTo(640, 960);  // scale 1, the scene from y 240
  rect = SDL_GetWindowMouseRect(Internals().window);
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->x, 100);
  EXPECT_EQ(rect->y, 240 + 100);
  EXPECT_EQ(rect->w, 200);

  ReleasePointer();
  ResizeTo(1280, 960);  // scale 2
  SetPointerPosition(320, 240);
  int x = 0;
  int y = 0;
  SDL_GetMouseState(&x, &y);
  EXPECT_EQ(x, 640);
  EXPECT_EQ(y, 480);
  ProcessEvents();
  EXPECT_EQ(PointerPosition().x, 320);
  EXPECT_EQ(PointerPosition().y, 240);
}

// Full Screen Mode puts the window over the display (there is no window
// manager here to give it the desktop's full-screen state) and back where it
// was; the game's screen stays the scene throughout.
TEST_F(OwnWindowTest, FullScreenCoversTheDisplayAndGivesTheWindowBack) {
  ResizeTo(800, 700);
  SDL_Window* window = Internals().window;
  ASSERT_TRUE(ChangeDisplayMode(DisplayMode{640, 480, 0, 0, kSizeFields}));
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window, &width, &height);
  EXPECT_EQ(width, 1024);
  EXPECT_EQ(height, 768);
  EXPECT_EQ(ScreenWidth(), 640);
  EXPECT_EQ(PressAt(512, 384)->x, 320);  // scale 1.6, the scene from x 0

  EXPECT_FALSE(ChangeDisplayMode(DisplayMode{800, 600, 0, 0, kSizeFields}));
  ASSERT_TRUE(ChangeDisplayMode(DisplayMode{1024, 768, 0, 0, kSizeFields}));
  SDL_GetWindowSize(window, &width, &height);
  EXPECT_EQ(width, 800);
  EXPECT_EQ(height, 700);
  EXPECT_EQ(ScreenWidth(), 640);
}

}  // namespace
