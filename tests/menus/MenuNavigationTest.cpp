// Every menu screen reached through the main menu and left again, as a player
// clicks through them.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/HuntLoop.h"
#include "core/Startup.h"
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "state/GameState.h"
#include "state/ScreenLayout.h"
#include "support/HeadlessTest.h"

namespace {

class MenuTest : public GameTest {
 protected:
  void SetUp() override {
    // Messages and sounds are cleared after Form_Load, so each test sees only those its own steps
    // cause.
    GameTest::SetUp();
    Form_Load(*game);
    ClearMessageHistory();
    ClearSoundHistory();
  }

  // Clicks the centre of rect. Some cases use button 2, so a right click must open and close the
  // same screens.
  void Click(Rect rect, int button = 1) {
    ScheduleClick(ClockInUse().RawSeconds() + 0.05, rect.left + rect.width / 2,
                  rect.top + rect.height / 2, button);
    RunFor(0.1);
  }

  void MoveTo(int x, int y) {
    ScheduleMove(ClockInUse().RawSeconds() + 0.05, x, y);
    RunFor(0.1);
  }

  bool Shows(const std::string& file) const {
    Surface expected;
    expected.takesPictureSize = true;
    return LoadPicture(expected, file) && expected.picture == game->picMain.picture;
  }

  template <size_t N>
  static int Enabled(const std::array<Hotspot, N>& hotspots) {
    int count = 0;
    for (const Hotspot& hotspot : hotspots) count += hotspot.enabled ? 1 : 0;
    return count;
  }

  // Reads all of kennel.dat. If the file is missing the vector is empty, and Int16At's at() then
  // throws std::out_of_range.
  std::vector<uint8_t> KennelBytes() const {
    std::ifstream file(programDirectory / "kennel.dat", std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {});
  }

  static int16_t Int16At(const std::vector<uint8_t>& bytes, size_t offset) {
    // Little-endian: the bytes 0x03, 0x00 give 3.
    return int16_t(bytes.at(offset) | (bytes.at(offset + 1) << 8));
  }
};

struct ScreenCase {
  const char* name;
  // mainHotspot indexes layout::kMainScreen, and back is the rectangle clicked to return.
  int mainHotspot;
  const char* picture;
  int16_t screen;
  Rect back;
  int button;
};

void PrintTo(const ScreenCase& c, std::ostream* out) {
  *out << c.name;
}

class ScreenRoundTripTest : public MenuTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenRoundTripTest, OpensTheScreenAndComesBack) {
  const ScreenCase& c = GetParam();
  Click(layout::kMainScreen[c.mainHotspot], c.button);
  EXPECT_TRUE(Shows(c.picture));
  EXPECT_EQ(game->CurrentScreen, c.screen);
  EXPECT_EQ(Enabled(game->lblMainScreen), 0);

  Click(c.back, c.button);
  EXPECT_TRUE(Shows("art/if00.bmp"));
  EXPECT_EQ(game->CurrentScreen, ScreenMainMenu);
  // Back on the main menu all 10 of its hotspots are enabled, while every other screen's hotspots
  // and checkboxes are off or hidden.
  EXPECT_EQ(Enabled(game->lblMainScreen), 10);
  EXPECT_EQ(Enabled(game->lblOptionScreen) + Enabled(game->lblHelp) + Enabled(game->lblGunScreen) +
                Enabled(game->lblDog),
            0);
  EXPECT_FALSE(game->lblBirdScreen.enabled || game->lblCreditsScreen.enabled);
  EXPECT_FALSE(game->chkFullScreen.visible || game->chkInvertY.visible);
  EXPECT_TRUE(MessageHistory().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenRoundTripTest,
    ::testing::Values(
        ScreenCase{"Options", 1, "art/if05.bmp", ScreenOptions, layout::kOptionScreen[0], 1},
        ScreenCase{"Guns", 5, "art/ifg01.bmp", ScreenGuns, layout::kGunScreen[0], 2},
        ScreenCase{"Kennel", 6, "art/ifd01.bmp", ScreenKennel, layout::kDog[0], 1},
        ScreenCase{"Birds", 7, "art/ifbs.bmp", ScreenMainMenu, layout::kBirdScreenBack, 2},
        ScreenCase{"Help", 8, "art/help00.bmp", ScreenHelp, layout::kHelp[0], 1},
        ScreenCase{"Credits", 9, "art/if06.bmp", ScreenCredits, layout::kCreditsBack, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTest, OptionsShowTheCheckBoxes) {
  Click(layout::kMainScreen[1]);
  EXPECT_TRUE(game->chkFullScreen.visible && game->chkInvertY.visible);
  EXPECT_EQ(Enabled(game->lblOptionScreen), 2);
}

TEST_F(MenuTest, HelpPagesSwitchFreely) {
  Click(layout::kMainScreen[8]);
  for (int page : {2, 4, 1, 3}) {
    Click(layout::kHelp[page]);
    EXPECT_TRUE(Shows("art/help0" + std::to_string(page) + ".bmp")) << page;
    EXPECT_EQ(game->CurrentScreen, ScreenHelp);
    // Each help page keeps all 5 help hotspots enabled, so pages can be picked in any order.
    EXPECT_EQ(Enabled(game->lblHelp), 5);
  }
}

TEST_F(MenuTest, GunPickSurvivesTheSafetyPageAndIsSavedOnTheWayBack) {
  Click(layout::kMainScreen[5]);
  // Gun 3 is picked here. Gun hotspot 7 opens the safety page, where the gun hotspots are
  // disabled.
  Click(layout::kGunScreen[3]);
  EXPECT_EQ(game->GunChoice, 3);
  EXPECT_TRUE(Shows("art/ifg03.bmp"));
  Click(layout::kGunScreen[7]);
  EXPECT_TRUE(Shows("art/10c.bmp"));
  EXPECT_EQ(game->CurrentScreen, ScreenGuns);
  EXPECT_EQ(Enabled(game->lblGunScreen), 0);
  Click(layout::kGunSafetyBack);
  EXPECT_TRUE(Shows("art/ifg03.bmp"));
  EXPECT_EQ(Enabled(game->lblGunScreen), 8);
  // Offset 54 of kennel.dat holds the gun choice. It still reads 1 until the back hotspot is
  // clicked.
  EXPECT_EQ(Int16At(KennelBytes(), 54), 1);  // not saved yet
  Click(layout::kGunScreen[0]);
  EXPECT_EQ(Int16At(KennelBytes(), 54), 3);
}

TEST_F(MenuTest, DogChosenInTheKennelIsSavedWhenLeavingTheGame) {
  Click(layout::kMainScreen[6]);
  Click(layout::kDog[3]);
  EXPECT_EQ(game->DogChoice, 3);
  EXPECT_TRUE(Shows("art/ifd03.bmp"));
  // Leave the kennel by its back hotspot, then the game by the exit.
  Click(layout::kDog[0]);
  // Clearing sounds first means the last sound heard is the one the exit plays.
  ClearSoundHistory();
  // The exit hotspot ends the program by throwing ProgramEnded, after the dog choice reaches
  // offset 56.
  EXPECT_THROW(Click(layout::kMainScreen[0]), ProgramEnded);
  EXPECT_EQ(Int16At(KennelBytes(), 56), 3);
  ASSERT_FALSE(SoundHistory().empty());
  EXPECT_EQ(SoundHistory().back().path, "audio/wdead.wav");
}

TEST_F(MenuTest, KennelShowsTheChosenDogsSkills) {
  Click(layout::kMainScreen[6]);
  // Each skill bar is 10 pixels wide per point, so reach 3 gives 30.
  EXPECT_EQ(game->lblDogSkills[0].rect.width, 30);  // dog 1: reach 3
  EXPECT_EQ(game->lblDogSkills[2].rect.width, 50);  // speed 5
  EXPECT_TRUE(game->lblDogSkills[0].opaque && game->lblDogSkills[0].visible);
  EXPECT_EQ(game->lblDogSkills[3].caption, "0");
  Click(layout::kDog[2]);
  EXPECT_EQ(game->lblDogSkills[1].rect.width, 40);  // dog 2: middle skill 4
  EXPECT_EQ(game->lblDogSkills[2].rect.width, 60);  // speed 6
}

TEST_F(MenuTest, HighlightFollowsThePictureButtonsOnly) {
  const Rect guns = layout::kMainScreen[5];
  const Rect kennel = layout::kMainScreen[6];
  MoveTo(guns.left + 10, guns.top + 10);
  EXPECT_TRUE(game->shpHighLight.visible);
  EXPECT_EQ(game->shpHighLight.rect.left, guns.left);
  EXPECT_EQ(game->shpHighLight.rect.top, guns.top);
  MoveTo(kennel.left + 10, kennel.top + 10);
  EXPECT_EQ(game->shpHighLight.rect.top, kennel.top);
  EXPECT_EQ(game->HighlightedHotspot, 6);
  // The exit, options, help and credits buttons leave it where it is.
  MoveTo(layout::kMainScreen[0].left + 5, layout::kMainScreen[0].top + 5);
  EXPECT_TRUE(game->shpHighLight.visible);
  EXPECT_EQ(game->shpHighLight.rect.top, kennel.top);
  // The background hides it.
  MoveTo(320, 240);
  EXPECT_FALSE(game->shpHighLight.visible);
  // The background sets HighlightedHotspot to 10, one past the main menu's hotspots 0 to 9.
  EXPECT_EQ(game->HighlightedHotspot, 10);
}

TEST_F(MenuTest, PressingHidesTheHighlightButKeepsItsHotspot) {
  const Rect birds = layout::kMainScreen[7];
  MoveTo(birds.left + 10, birds.top + 10);
  Click(birds);
  EXPECT_FALSE(game->shpHighLight.visible);
  // Pressing hides the highlight, but the hotspot number stays 7.
  EXPECT_EQ(game->HighlightedHotspot, 7);
  // On the bird screen the main menu's number is kept, so the surface's
  // movements keep the highlight hidden.
  MoveTo(320, 240);
  EXPECT_FALSE(game->shpHighLight.visible);
}

struct ChoiceCase {
  const char* name;
  int16_t dog;
  int16_t gun;
  const char* message;
};

void PrintTo(const ChoiceCase& c, std::ostream* out) {
  *out << c.name;
}

class HuntRefusalTest : public MenuTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(HuntRefusalTest, AsksForTheMissingChoice) {
  // Dog or gun choice 0 means no choice made. With neither chosen, the dog is asked for first.
  game->DogChoice = GetParam().dog;
  game->GunChoice = GetParam().gun;
  Click(layout::kMainScreen[3]);
  EXPECT_EQ(MessageHistory(), std::vector<std::string>{GetParam().message});
  // A refused hunt keeps HuntArea at 2 and the ambient timer running, and stays on the visible
  // main menu.
  EXPECT_EQ(game->HuntArea, 2);
  EXPECT_TRUE(game->tmrAmbient.enabled);
  EXPECT_EQ(game->CurrentScreen, ScreenMainMenu);
  EXPECT_TRUE(game->picMain.visible);
}

INSTANTIATE_TEST_SUITE_P(Choices, HuntRefusalTest,
                         ::testing::Values(ChoiceCase{"NoDog", 0, 2, kChooseDogMessage},
                                           ChoiceCase{"NoGun", 2, 0, kChooseGunMessage},
                                           ChoiceCase{"Neither", 0, 0, kChooseDogMessage}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
