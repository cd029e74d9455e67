// Mouse events reach the right control: enabled hotspots and check boxes
// take them, disabled or hidden ones let them through to their surface, a
// pressed button holds the mouse, and a release over the pressed control is a
// click.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "platform/WindowInternal.h"
#include "support/HeadlessTest.h"
#include "support/Pictures.h"

namespace {

// Control numbers the handler sees in ControlEvent::control; both hotspots share kHotspotArray and
// are told apart by their index.
constexpr int kSurface = 1;
constexpr int kHotspotArray = 2;
constexpr int kCheckBoxControl = 3;

// One event as the handler saw it, compared field by field through the defaulted ==, so each
// expectation spells out the kind, the control, the index, the position relative to the control
// that took the event, and the check box value.
struct Seen {
  EventKind kind;
  int control;
  int index;
  float x;
  float y;
  int value;  // the check box's value when the event arrived

  bool operator==(const Seen&) const = default;
};

// Lets googletest print a Seen in failure messages; the kind is shown as its integer value.
void PrintTo(const Seen& seen, std::ostream* out) {
  *out << "{kind " << int(seen.kind) << ", control " << seen.control << ", index " << seen.index
       << ", " << seen.x << "," << seen.y << ", value " << seen.value << "}";
}

class EventRoutingTest : public HeadlessTest {
 protected:
  // Builds a 640x480 surface with two 50x40 hotspots at x 100 and 300, y 100, all children of the
  // surface. The second hotspot spans x 300 to 349 and y 100 to 139. A 30x30 check box sits at
  // 10,10.
  void SetUp() override {
    HeadlessTest::SetUp();
    surface.control = kSurface;
    surface.shown = true;
    ResizeSurface(surface, 640, 480);
    AddSurface(surface);
    SetVisible(surface, true);
    for (int i = 0; i < 2; ++i) {
      hotspots[i].control = kHotspotArray;
      hotspots[i].index = i;
      hotspots[i].parent = &surface;
      hotspots[i].rect = Rect{100 + 200 * i, 100, 50, 40};
      hotspots[i].enabled = true;
      AddHotspot(hotspots[i]);
    }
    checkBox.control = kCheckBoxControl;
    checkBox.parent = &surface;
    checkBox.rect = Rect{10, 10, 30, 30};
    checkBox.visible = true;
    AddCheckBox(checkBox);
    // Mouse moves are dropped so expectations list only presses, releases and clicks. The check
    // box value is read as each event is delivered, which shows whether a toggle came before or
    // after it.
    SetEventHandler([this](const ControlEvent& event) {
      if (event.kind == EventKind::MouseMove) return;
      seen.push_back({event.kind, event.control, event.index, event.x, event.y, checkBox.value});
    });
  }

  Surface surface;
  Hotspot hotspots[2];
  CheckBox checkBox;
  std::vector<Seen> seen;
};

TEST_F(EventRoutingTest, ClickOnAnEnabledHotspotGivesDownUpAndClickInItsPixels) {
  // 110,105 lies in the first hotspot, whose corner is 100,100, so every event carries 10,5; the
  // click follows the release.
  ScheduleClick(0.1, 110, 105);
  RunFor(0.2);
  const std::vector<Seen> expected = {{EventKind::MouseDown, kHotspotArray, 0, 10, 5, 0},
                                      {EventKind::MouseUp, kHotspotArray, 0, 10, 5, 0},
                                      {EventKind::Click, kHotspotArray, 0, 10, 5, 0}};
  EXPECT_EQ(seen, expected);
}

// Both clicks land inside hotspots, yet the surface takes them at its own coordinates and reports
// only the press and release, with no Click.
TEST_F(EventRoutingTest, DisabledOrHiddenHotspotsLetTheMouseThroughToTheSurface) {
  SetEnabled(hotspots[0], false);
  SetVisible(hotspots[1], false);
  ScheduleClick(0.1, 110, 105);
  ScheduleClick(0.2, 310, 105);
  RunFor(0.3);
  const std::vector<Seen> expected = {{EventKind::MouseDown, kSurface, 0, 110, 105, 0},
                                      {EventKind::MouseUp, kSurface, 0, 110, 105, 0},
                                      {EventKind::MouseDown, kSurface, 0, 310, 105, 0},
                                      {EventKind::MouseUp, kSurface, 0, 310, 105, 0}};
  EXPECT_EQ(seen, expected);
}

// The release at 320,110 is over the second hotspot, but the first, which was pressed, keeps the
// mouse: 320-100 and 110-100 give 220,10. No Click follows because the release was off the pressed
// hotspot.
TEST_F(EventRoutingTest, ReleaseElsewhereGoesToThePressedHotspotWithoutAClick) {
  ScheduleInput(
      ScriptEvent{.time = 0.1, .action = ScriptAction::Press, .x = 110, .y = 105, .text = ""});
  ScheduleInput(
      ScriptEvent{.time = 0.2, .action = ScriptAction::Release, .x = 320, .y = 110, .text = ""});
  RunFor(0.3);
  const std::vector<Seen> expected = {{EventKind::MouseDown, kHotspotArray, 0, 10, 5, 0},
                                      {EventKind::MouseUp, kHotspotArray, 0, 220, 10, 0}};
  EXPECT_EQ(seen, expected);
}

// A left click toggles a check box before its click and release are reported;
// the other buttons are reported as pressed and released, and change nothing.
TEST_F(EventRoutingTest, CheckBoxTogglesOnTheLeftButtonOnly) {
  // 20,20 is 10,10 into the check box; the Click already carries value 1 and comes before the
  // MouseUp.
  ScheduleClick(0.1, 20, 20, kLeftButton);
  RunFor(0.2);
  EXPECT_EQ(seen, (std::vector<Seen>{{EventKind::MouseDown, kCheckBoxControl, 0, 10, 10, 0},
                                     {EventKind::Click, kCheckBoxControl, 0, 10, 10, 1},
                                     {EventKind::MouseUp, kCheckBoxControl, 0, 10, 10, 1}}));
  EXPECT_EQ(checkBox.value, 1);

  for (const int button : {kRightButton, kMiddleButton}) {
    SCOPED_TRACE(button);
    seen.clear();
    // Scheduled times are clock readings, not delays, so each later click is placed 0.1 s after
    // the current time.
    ScheduleClick(ClockInUse().RawSeconds() + 0.1, 20, 20, button);
    RunFor(0.2);
    EXPECT_EQ(seen, (std::vector<Seen>{{EventKind::MouseDown, kCheckBoxControl, 0, 10, 10, 1},
                                       {EventKind::MouseUp, kCheckBoxControl, 0, 10, 10, 1}}));
    EXPECT_EQ(checkBox.value, 1);
  }
}

TEST_F(EventRoutingTest, PositionsStayInScenePixelsWhenTheSceneIsScaled) {
  // The mode enlarges the scene. With the surface at 0,0, scene pixels equal surface pixels, so
  // the positions below hold unchanged.
  DisplayMode mode{640, 480, 0, 0, kDisplayFieldWidth | kDisplayFieldHeight};
  ASSERT_TRUE(ChangeDisplayMode(mode));
  MoveSurface(surface, 0, 0);
  ScheduleClick(0.1, 349, 139);  // the second hotspot's last pixel
  ScheduleClick(0.2, 350, 140);  // just outside it
  RunFor(0.3);
  // Three events from the hotspot click and two from the surface click make five; seen[3] is the
  // first of the surface's.
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[0], (Seen{EventKind::MouseDown, kHotspotArray, 1, 49, 39, 0}));
  EXPECT_EQ(seen[3], (Seen{EventKind::MouseDown, kSurface, 0, 350, 140, 0}));
}

TEST_F(EventRoutingTest, TooltipShowsAfterTheHoverDelay) {
  hotspots[0].tooltip = "Click me";
  // The tooltip counts as shown when the saved scene bitmap contains the exact pixel value
  // searched for below.
  const auto tooltipShown = [&] {
    const std::string path = (programDirectory / "scene.bmp").string();
    EXPECT_TRUE(SaveSceneBitmap(path));
    const std::optional<Picture> image = ReadPicture(path);
    return image &&
           std::find(image->pixels.begin(), image->pixels.end(), 0xFFFFE1u) != image->pixels.end();
  };
  // The hover starts at 0.1 s inside the first hotspot. 0.2 s later there is no tooltip and 0.8 s
  // later there is one; a move off every hotspot then removes it.
  ScheduleMove(0.1, 120, 110);
  RunFor(0.3);
  EXPECT_FALSE(tooltipShown());
  RunFor(0.6);
  EXPECT_TRUE(tooltipShown());
  ScheduleMove(ClockInUse().RawSeconds() + 0.05, 500, 400);
  RunFor(0.1);
  EXPECT_FALSE(tooltipShown());
}

TEST_F(EventRoutingTest, TimerTicksOncePerIntervalOnTheGameClock) {
  PeriodicTimer timer;
  timer.control = 9;
  timer.intervalMilliseconds = 1000;
  // The timer is added without being enabled, so the first three seconds give no tick.
  AddTimer(timer);
  int ticks = 0;
  SetEventHandler([&](const ControlEvent& event) {
    if (event.kind == EventKind::Timer && event.control == 9) ++ticks;
  });
  RunFor(3.0);
  EXPECT_EQ(ticks, 0);  // disabled
  SetEnabled(timer, true);
  // The game clock moves in ticks of 1/18.2 s, so a 1 s timer fires every
  // 19 ticks (1.04 s) and a 2 s one every 37 ticks.
  RunFor(5.3);
  // Five intervals of 19/18.2 s, about 1.04 s each, take 5.22 s and fit in the 5.3 s run; a sixth
  // would need 6.26 s.
  EXPECT_EQ(ticks, 5);
  SetInterval(timer, 2000);
  RunFor(4.3);
  // Two intervals of about 2.03 s take 4.07 s of the 4.3 s run, adding two ticks to the five.
  EXPECT_EQ(ticks, 7);
}

}  // namespace
