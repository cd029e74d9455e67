// The notice: shown over the scene for its time on the raw clock, replaced
// by the next one, gone from the screen when its time is over, and never
// part of what is saved of the scene.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "platform/WindowInternal.h"
#include "support/HeadlessTest.h"
#include "support/Pictures.h"

namespace {

constexpr uint32_t kSceneColour = 0x336699;
constexpr int kSceneWidth = 640;
constexpr int kSceneHeight = 480;

// One step of a notice's life: at `time` (seconds of the raw clock), show
// `show` for `seconds` unless `show` is null, then expect `shown`.
struct NoticeStep {
  double time;
  const char* show;
  double seconds;
  const char* shown;
};

struct NoticeCase {
  const char* name;
  std::vector<NoticeStep> steps;
};

void PrintTo(const NoticeCase& c, std::ostream* out) {
  *out << c.name;
}

class NoticeLifeTest : public HeadlessTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(NoticeLifeTest, ShowsForItsTimeOnTheRawClock) {
  for (const NoticeStep& step : GetParam().steps) {
    RunFor(step.time - ClockInUse().RawSeconds());
    if (step.show) ShowNotice(step.show, step.seconds);
    EXPECT_EQ(ShownNotice(), step.shown) << "at " << step.time << " s";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Notices, NoticeLifeTest,
    ::testing::Values(
        NoticeCase{"ForOneSecond",
                   {{0.1, "Volume 70 %", 1.0, "Volume 70 %"},
                    {1.05, nullptr, 0, "Volume 70 %"},
                    {1.15, nullptr, 0, ""}}},
        NoticeCase{"NoTimeKeepsItUntilHidden",
                   {{0.1, "Kept", 0, "Kept"}, {100.0, nullptr, 0, "Kept"}}},
        NoticeCase{"NegativeTimeKeepsItToo",
                   {{0.1, "Kept", -1, "Kept"}, {100.0, nullptr, 0, "Kept"}}},
        NoticeCase{"ANewOneReplacesTextAndTime",
                   {{0.1, "First", 1.0, "First"},
                    {0.6, "Second", 1.0, "Second"},
                    {1.3, nullptr, 0, "Second"},
                    {1.7, nullptr, 0, ""}}},
        NoticeCase{"AShortOneEndsALongOne",
                   {{0.1, "Long", 0, "Long"}, {0.5, "Short", 0.5, "Short"}, {1.1, nullptr, 0, ""}}},
        NoticeCase{"EmptyTextHides", {{0.1, "Shown", 0, "Shown"}, {0.2, "", 5.0, ""}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A plain 640x480 scene, centred on the dummy driver's 1024x768 screen.
class NoticeScreenTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    scene.shown = true;
    ResizeSurface(scene, kSceneWidth, kSceneHeight);
    SetPicture(scene, kSceneWidth, kSceneHeight,
               std::vector<uint32_t>(size_t(kSceneWidth * kSceneHeight), kSceneColour));
    AddSurface(scene);
    SetVisible(scene, true);
    MoveSurface(scene, (ScreenWidth() - kSceneWidth) / 2, (ScreenHeight() - kSceneHeight) / 2);
    ProcessEvents();
  }

  std::vector<uint32_t> SceneOnScreen() const {
    return ReadWindowPixels(Rect{scene.left, scene.top, kSceneWidth, kSceneHeight});
  }

  std::vector<uint32_t> SavedScene() const {
    const std::string path = (programDirectory / "scene.bmp").string();
    EXPECT_TRUE(SaveSceneBitmap(path));
    const std::optional<Picture> picture = ReadPicture(path);
    return picture ? picture->pixels : std::vector<uint32_t>{};
  }

  // Whether the screen pixel at (x, y) of the scene shows something else
  // than the scene.
  bool CoveredAt(int x, int y) const {
    return ReadWindowPixels(Rect{scene.left + x, scene.top + y, 1, 1})[0] != kSceneColour;
  }

  Surface scene;
  const std::vector<uint32_t> plain =
      std::vector<uint32_t>(size_t(kSceneWidth * kSceneHeight), kSceneColour);
};

TEST_F(NoticeScreenTest, OnTheScreenButNeverInTheSavedScene) {
  ASSERT_EQ(SceneOnScreen(), plain);
  ShowNotice("Volume 70 %", 1.0);
  ProcessEvents();
  EXPECT_NE(SceneOnScreen(), plain);
  EXPECT_TRUE(CoveredAt(kSceneWidth / 2, 30));
  EXPECT_FALSE(CoveredAt(kSceneWidth / 2, kSceneHeight / 2));
  EXPECT_FALSE(CoveredAt(10, 30));
  EXPECT_EQ(SavedScene(), plain);
  EXPECT_EQ(ComposeScene()->pixels, plain);
}

// The game draws nothing meanwhile: the layer itself puts the scene back.
TEST_F(NoticeScreenTest, LeavesTheScreenWhenItsTimeIsOver) {
  ShowNotice("Aiming speed 12", 1.0);
  RunFor(0.9);
  EXPECT_NE(SceneOnScreen(), plain);
  RunFor(0.2);
  EXPECT_EQ(SceneOnScreen(), plain);
}

TEST_F(NoticeScreenTest, HidingPutsTheSceneBack) {
  ShowNotice("Kept", 0);
  ProcessEvents();
  EXPECT_NE(SceneOnScreen(), plain);
  HideNotice();
  ProcessEvents();
  EXPECT_EQ(SceneOnScreen(), plain);
}

// A notice at the bottom covers the scene's bottom centre and leaves its top
// clear; it is no more part of the saved scene than one at the top.
TEST_F(NoticeScreenTest, AtTheBottomItLeavesTheTopClear) {
  ShowNotice("Foothills, 42 min: 3 birds in 7 shots", 3.0, NoticePlace::Bottom);
  ProcessEvents();
  EXPECT_TRUE(CoveredAt(kSceneWidth / 2, kSceneHeight - 30));
  EXPECT_FALSE(CoveredAt(kSceneWidth / 2, 30));
  EXPECT_FALSE(CoveredAt(kSceneWidth / 2, kSceneHeight / 2));
  const Overlay* notice = PlacedNotice();
  ASSERT_NE(notice, nullptr);
  EXPECT_LE(notice->rect.Bottom(), scene.top + kSceneHeight);
  EXPECT_EQ(SavedScene(), plain);
  RunFor(3.1);
  EXPECT_FALSE(CoveredAt(kSceneWidth / 2, kSceneHeight - 30));
}

// Scaled, the notice keeps its place in the scene: at the top centre of the
// window, which the scene fills.
TEST_F(NoticeScreenTest, FollowsTheSceneWhenItIsScaled) {
  ASSERT_TRUE(
      ChangeDisplayMode(DisplayMode{640, 480, 0, 0, kDisplayFieldWidth | kDisplayFieldHeight}));
  MoveSurface(scene, 0, 0);
  ShowNotice("Sound off", 1.0);
  ProcessEvents();
  EXPECT_TRUE(CoveredAt(kSceneWidth / 2, 30));
  EXPECT_FALSE(CoveredAt(kSceneWidth / 2, kSceneHeight / 2));
  EXPECT_EQ(SavedScene(), plain);
  RunFor(1.1);
  EXPECT_FALSE(CoveredAt(kSceneWidth / 2, 30));
}

// A text too long for the scene is cut to fit rather than drawn past it.
TEST_F(NoticeScreenTest, ALongTextStaysInsideTheScene) {
  ShowNotice(std::string(400, 'W'), 1.0);
  ProcessEvents();
  const Overlay* notice = PlacedNotice();
  ASSERT_NE(notice, nullptr);
  EXPECT_GE(notice->rect.left, scene.left);
  EXPECT_LE(notice->rect.Right(), scene.left + kSceneWidth);
  EXPECT_EQ(ShownNotice(), std::string(400, 'W'));
}

}  // namespace
