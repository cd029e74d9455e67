/*
 * Tests the kennel screen, which is driven through lblDog_MouseDown. SetUp loads the default
 * kennel at start-up, gives the dog at Kennel[2] some hunt figures and lays out the hotspots and
 * picture as the main menu leaves them. Indexes 1 to 4 pick a dog and redraw its picture, bars and
 * hunt count without touching kennel.dat. Index 0 writes the choice and the dog figures to the
 * file and returns to the main menu. The expected file is DefaultKennelFile() with the changed
 * fields patched in.
 */
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "dog/Kennel.h"
#include "dog/KennelBytes.h"
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "state/GameState.h"
#include "support/HeadlessTest.h"

namespace {

// Setting takesPictureSize lets the surface take the bitmap's own size, so the pixels can be
// compared whole with picMain. The path is reported if loading fails.
std::vector<uint32_t> PicturePixels(const std::string& path) {
  Surface surface;
  surface.takesPictureSize = true;
  EXPECT_TRUE(LoadPicture(surface, path)) << path;
  return surface.pixels;
}

class KennelScreenTest : public GameTest {
 protected:
  // The default kennel, saved, and the kennel screen open as the main menu
  // leaves it.
  void SetUp() override {
    GameTest::SetUp();
    game->InvertY = 1;
    LoadKennelAtStartUp(*game);
    // These figures show up as dog 3's hunt caption "12" and, after leaving the screen, at
    // DogAt(2) + 54 and + 58 in the saved file.
    game->Kennel[2].Hunts = 12;
    game->Kennel[2].CoveysFound = 3;
    for (Hotspot& hotspot : game->lblMainScreen) SetEnabled(hotspot, false);
    for (Hotspot& hotspot : game->lblDog) SetEnabled(hotspot, true);
    for (Hotspot& label : game->lblDogSkills) SetVisible(label, true);
    LoadPicture(game->picMain, "art/ifd01.bmp");
    game->CurrentScreen = ScreenKennel;
  }

  std::filesystem::path KennelFile() const { return programDirectory / "kennel.dat"; }

  // These are the widths of the first three skill labels, in the same order as PickCase::widths.
  std::array<int, 3> BarWidths() const {
    return {game->lblDogSkills[0].rect.width, game->lblDogSkills[1].rect.width,
            game->lblDogSkills[2].rect.width};
  }

  // Counts the hotspots whose bool member, chosen by the member pointer, is true, for example
  // &Hotspot::visible.
  template <size_t N>
  static int Count(const std::array<Hotspot, N>& hotspots, bool Hotspot::*flag) {
    int count = 0;
    for (const Hotspot& hotspot : hotspots) count += (hotspot.*flag) ? 1 : 0;
    return count;
  }
};

struct PickCase {
  int index;
  std::array<int, 3> widths;
  // This is the caption expected on lblDogSkills[3].
  const char* hunts;
};

// GoogleTest uses this overload in failure messages, so a case prints as "dog 3" rather than as
// raw bytes.
void PrintTo(const PickCase& scenario, std::ostream* out) {
  *out << "dog " << scenario.index;
}

class KennelPickTest : public KennelScreenTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(KennelPickTest, ShowsThePickedDogWithoutSaving) {
  const PickCase& scenario = GetParam();
  lblDog_MouseDown(*game, scenario.index);

  EXPECT_EQ(game->DogChoice, scenario.index);
  // The picture's name is built from the index, so dog 3 is compared with art/ifd03.bmp.
  EXPECT_EQ(game->picMain.pixels,
            PicturePixels("art/ifd0" + std::to_string(scenario.index) + ".bmp"));
  EXPECT_EQ(BarWidths(), scenario.widths);
  EXPECT_EQ(game->lblDogSkills[3].caption, scenario.hunts);
  // The screen's layout stays as SetUp left it: all five skill labels are visible and all five dog
  // hotspots are enabled.
  EXPECT_EQ(Count(game->lblDogSkills, &Hotspot::visible), 5);
  EXPECT_EQ(Count(game->lblDog, &Hotspot::enabled), 5);
  EXPECT_EQ(game->CurrentScreen, ScreenKennel);
  // The choice reaches the file only when the player leaves the screen.
  EXPECT_EQ(ReadBytes(KennelFile()), DefaultKennelFile());
}

// Only dog 3 shows a hunt count other than "0", because SetUp set it. The lambda names the cases
// Dog1 to Dog4.
INSTANTIATE_TEST_SUITE_P(KennelDogs, KennelPickTest,
                         ::testing::Values(PickCase{1, {30, 30, 50}, "0"},
                                           PickCase{2, {30, 40, 60}, "0"},
                                           PickCase{3, {30, 30, 30}, "12"},
                                           PickCase{4, {30, 20, 40}, "0"}),
                         [](const auto& info) { return "Dog" + std::to_string(info.param.index); });

TEST_F(KennelScreenTest, BackSavesTheChoiceAndReturnsToTheMainMenu) {
  // Index 3 picks a dog, then index 0 leaves the screen, which is when the choice is saved.
  lblDog_MouseDown(*game, 3);
  lblDog_MouseDown(*game, 0);

  // The expected file is the default kennel with the choice set to 3 and dog 3's two figures from
  // SetUp written in.
  KennelBytes expected = DefaultKennelFile();
  PutInt16(expected, kDogChoiceAt, 3);
  PutInt32(expected, DogAt(2) + 54, 3);
  PutInt32(expected, DogAt(2) + 58, 12);
  EXPECT_EQ(ReadBytes(KennelFile()), expected);
  EXPECT_EQ(game->CurrentScreen, ScreenMainMenu);
  EXPECT_EQ(Count(game->lblDog, &Hotspot::enabled), 0);
  EXPECT_EQ(Count(game->lblDogSkills, &Hotspot::visible), 0);
  // All ten main-menu hotspots become enabled again.
  EXPECT_EQ(Count(game->lblMainScreen, &Hotspot::enabled), 10);
  EXPECT_EQ(game->picMain.pixels, PicturePixels("art/if00.bmp"));
  EXPECT_TRUE(MessageHistory().empty());
}

TEST_F(KennelScreenTest, AnIndexOutsideTheScreenDoesNothing) {
  const std::vector<uint32_t> before = game->picMain.pixels;
  // Both -1 and 5 fall outside 0 to 4, so the choice stays at the 1 that the default kennel loads.
  for (int index : {-1, 5}) lblDog_MouseDown(*game, index);
  EXPECT_EQ(game->DogChoice, 1);
  EXPECT_EQ(game->CurrentScreen, ScreenKennel);
  EXPECT_EQ(game->picMain.pixels, before);
  EXPECT_EQ(ReadBytes(KennelFile()), DefaultKennelFile());
}

}  // namespace
