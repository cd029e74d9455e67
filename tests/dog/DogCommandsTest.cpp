// The paw buttons: which command each dog state obeys, the call that plays
// and which button is drawn lit.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/StoredPictures.h"
#include "dog/DogCommands.h"
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "state/GameState.h"
#include "state/SheetLayout.h"
#include "support/HeadlessTest.h"

namespace {

// Painted over the whole panel first, so that every pixel drawn shows.
constexpr uint32_t kSentinel = 0x123456;
constexpr int16_t kTicksBefore = 3;
constexpr int16_t kHabitatBefore = 2;
constexpr int kAllDark = -1;
constexpr int kButtonSize = sheet::kPawButtonSize;

// Left and top of each button on the hunting surface: Stay, Hunt, Come,
// Heel, Flush.
constexpr std::array<Point, 5> kButtons = {{
    {504, 41},
    {563, 73},
    {504, 106},
    {563, 140},
    {504, 176},
}};

class DogCommandsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LoadStoredPictures(*game);
    game->picPlay.pixels.assign(game->picPlay.pixels.size(), kSentinel);
    game->Dog.Ticks = kTicksBefore;
    game->HuntPhase = PhaseFieldView;
    game->WalkSoundHabitat = kHabitatBefore;
    ClearSoundHistory();
  }

  void Restart() {
    TearDown();
    SetUp();
  }

  // The panel after the buttons were drawn: all five dark, `lit` lit.
  std::vector<uint32_t> PanelWithButtons(int lit) const {
    std::vector<uint32_t> pixels(game->picPlay.pixels.size(), kSentinel);
    for (int button = 0; button < int(kButtons.size()); ++button) {
      const int row = button == lit ? 134 : 84;
      for (int y = 0; y < kButtonSize; ++y) {
        for (int x = 0; x < kButtonSize; ++x) {
          const Point place = kButtons[size_t(button)];
          pixels[size_t((place.y + y) * game->picPlay.width + place.x + x)] =
              PixelAt(game->picAlpha, button * kButtonSize + x, row + y);
        }
      }
    }
    return pixels;
  }

  std::vector<uint32_t> UntouchedPanel() const {
    return std::vector<uint32_t>(game->picPlay.pixels.size(), kSentinel);
  }

  int DifferingPixels(const std::vector<uint32_t>& expected) const {
    int count = 0;
    for (size_t i = 0; i < expected.size(); ++i) count += game->picPlay.pixels[i] != expected[i];
    return count;
  }
};

// Each command against the states that decide it: the new state and ticks,
// the flush, the call played (waiting for its end) and the button lit. A
// refused Hunt, Come or Heel leaves every button dark and plays nothing.
TEST_F(DogCommandsTest, EachCommandActsOnlyInTheStatesItFits) {
  const struct {
    int command;
    int16_t stateBefore;
    int16_t state;
    int16_t ticks;
    CommandOutcome outcome;
  } cases[] = {
      {kPawStay, DogPointing, DogStaying, kTicksBefore, CommandOutcome::Obeyed},
      {kPawStay, DogHunting, DogStaying, kTicksBefore, CommandOutcome::Obeyed},
      {kPawStay, DogStaying, DogStaying, kTicksBefore, CommandOutcome::Obeyed},
      {kPawHunt, DogHunting, DogHunting, kTicksBefore, CommandOutcome::Refused},
      {kPawHunt, DogCasting, DogCasting, 32, CommandOutcome::Obeyed},
      {kPawHunt, DogPointing, DogCasting, 32, CommandOutcome::Obeyed},
      {kPawHunt, DogWaiting, DogCasting, 32, CommandOutcome::Obeyed},
      {kPawCome, DogComing, DogComing, kTicksBefore, CommandOutcome::Refused},
      {kPawCome, DogCalled, DogCalled, 32, CommandOutcome::Obeyed},
      {kPawCome, DogHunting, DogCalled, 32, CommandOutcome::Obeyed},
      {kPawCome, DogPointing, DogCalled, 32, CommandOutcome::Obeyed},
      {kPawHeel, DogWaiting, DogHeeling, kTicksBefore, CommandOutcome::Obeyed},
      {kPawHeel, DogHeeling, DogHeeling, kTicksBefore, CommandOutcome::Refused},
      {kPawHeel, DogPointing, DogPointing, kTicksBefore, CommandOutcome::Refused},
      {kPawHeel, DogComing, DogComing, kTicksBefore, CommandOutcome::Refused},
      {kPawHeel, DogStaying, DogStaying, kTicksBefore, CommandOutcome::Refused},
      {kPawFlush, DogPointing, DogStaying, kTicksBefore, CommandOutcome::FlushCalled},
      {kPawFlush, DogHunting, DogHunting, kTicksBefore, CommandOutcome::Obeyed},
      {kPawFlush, DogStaying, DogStaying, kTicksBefore, CommandOutcome::Obeyed},
      {kPawFlush, DogWaiting, DogWaiting, kTicksBefore, CommandOutcome::Obeyed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("command " + std::to_string(c.command) + " in state " +
                 std::to_string(c.stateBefore));
    Restart();
    game->Dog.State = c.stateBefore;

    EXPECT_EQ(lblDogCommand_MouseDown(*game, c.command), c.outcome);

    const bool obeyed = c.outcome != CommandOutcome::Refused;
    EXPECT_EQ(game->Dog.State, c.state);
    EXPECT_EQ(game->Dog.Ticks, c.ticks);
    EXPECT_EQ(game->HuntPhase, PhaseFieldView) << "the dispatcher moves the hunt on";
    EXPECT_EQ(game->WalkSoundHabitat, obeyed ? 10 : kHabitatBefore);
    if (obeyed) {
      ASSERT_EQ(SoundHistory().size(), 1u);
      EXPECT_EQ(SoundHistory()[0].path, "audio/dc" + std::to_string(c.command) + ".wav");
      EXPECT_EQ(SoundHistory()[0].mode, SoundMode::Wait);
    } else {
      EXPECT_TRUE(SoundHistory().empty());
    }
    EXPECT_EQ(DifferingPixels(PanelWithButtons(obeyed ? c.command : kAllDark)), 0);
  }
}

// A lit button goes dark when the next command is given, whether or not
// that command is obeyed.
TEST_F(DogCommandsTest, TheNextCommandDarkensTheLitButton) {
  game->Dog.State = DogStaying;
  lblDogCommand_MouseDown(*game, kPawHunt);
  ASSERT_EQ(DifferingPixels(PanelWithButtons(kPawHunt)), 0);

  lblDogCommand_MouseDown(*game, kPawCome);
  EXPECT_EQ(DifferingPixels(PanelWithButtons(kPawCome)), 0);

  game->Dog.State = DogComing;
  lblDogCommand_MouseDown(*game, kPawCome);
  EXPECT_EQ(DifferingPixels(PanelWithButtons(kAllDark)), 0);
}

// The call's whistle blocks, so the darkened buttons must be on the screen
// before it starts: a lit button left lit through the call misleads.
TEST_F(DogCommandsTest, TheDarkenedButtonsShowDuringTheCall) {
  MoveSurface(game->picPlay, 0, 0);
  SetVisible(game->picPlay, true);
  game->Dog.State = DogStaying;
  lblDogCommand_MouseDown(*game, kPawHunt);
  std::vector<uint32_t> onScreen;
  SetWaitObserver([&] { onScreen = ReadWindowPixels(Rect{0, 0, 640, 480}); });

  lblDogCommand_MouseDown(*game, kPawCome);

  ASSERT_FALSE(onScreen.empty());
  EXPECT_TRUE(onScreen == PanelWithButtons(kAllDark));
}

// With the map view open, or for a button that does not exist, nothing
// happens at all: no state, no sound, not even the dark redraw.
TEST_F(DogCommandsTest, NothingHappensWhileTheMapViewIsOpenOrOffTheButtons) {
  const struct {
    const char* name;
    int16_t phase;
    std::vector<int> commands;
  } cases[] = {
      {"map view", PhaseMapView, {kPawStay, kPawHunt, kPawCome, kPawHeel, kPawFlush}},
      {"no such button", PhaseFieldView, {-1, 5}},
  };
  for (const auto& c : cases) {
    for (const int command : c.commands) {
      SCOPED_TRACE(std::string(c.name) + ", command " + std::to_string(command));
      Restart();
      game->HuntPhase = c.phase;
      game->Dog.State = DogPointing;

      lblDogCommand_MouseDown(*game, command);

      EXPECT_EQ(game->Dog.State, DogPointing);
      EXPECT_EQ(game->Dog.Ticks, kTicksBefore);
      EXPECT_EQ(game->HuntPhase, c.phase);
      EXPECT_EQ(game->WalkSoundHabitat, kHabitatBefore);
      EXPECT_TRUE(SoundHistory().empty());
      EXPECT_EQ(DifferingPixels(UntouchedPanel()), 0);
    }
  }
}

// The two drawing helpers on their own: all dark, and one button lit without
// touching the others; a button that does not exist draws nothing.
TEST_F(DogCommandsTest, ButtonsAreDrawnDarkOrLitInPlace) {
  ClearPawButtons(*game);
  EXPECT_EQ(DifferingPixels(PanelWithButtons(kAllDark)), 0);

  DrawPawButtonLit(*game, kPawHeel);
  EXPECT_EQ(DifferingPixels(PanelWithButtons(kPawHeel)), 0);

  DrawPawButtonLit(*game, 5);
  DrawPawButtonLit(*game, -1);
  EXPECT_EQ(DifferingPixels(PanelWithButtons(kPawHeel)), 0);
  EXPECT_TRUE(SoundHistory().empty());
}

// A click on the Flush button of the shown hunting screen reaches the
// handler: the pointing dog's covey is flushed.
TEST_F(DogCommandsTest, AClickOnAPawButtonGivesItsCommand) {
  SetVisible(game->picMain, false);
  SetVisible(game->picPlay, true);
  for (Hotspot& button : game->lblDogCommand) SetEnabled(button, true);
  game->Dog.State = DogPointing;
  const Point flush = kButtons[kPawFlush];

  ScheduleClick(ClockInUse().RawSeconds() + 0.05, flush.x + 25, flush.y + 25);
  RunFor(0.1);

  EXPECT_EQ(game->HuntPhase, PhaseFlushDue);
  EXPECT_EQ(game->Dog.State, DogStaying);
  ASSERT_EQ(SoundHistory().size(), 1u);
  EXPECT_EQ(SoundHistory()[0].path, "audio/dc4.wav");
}

}  // namespace
