/*
 * Checks that ShowDogSkills reads the kennel entry named by the one-based DogChoice, sizes three
 * bar labels from it and writes its two counts into two number labels. Each case fills every
 * kennel slot with a filler dog, puts the case's dog at DogChoice - 1, then compares whole
 * rectangles and captions. The expected widths are ten times Reach, MiddleSkill and Speed, and a
 * negative skill gives width 0.
 */
#include <array>
#include <string>

#include "dog/Kennel.h"
#include "dog/KennelBytes.h"
#include "state/GameState.h"
#include "support/HeadlessTest.h"

namespace {

struct SkillsCase {
  const char* name;
  // One-based, so the case's dog goes to slot dogChoice - 1.
  int16_t dogChoice;
  DogRecord dog;
  // Expected bar widths in the order Reach, MiddleSkill, Speed; e.g. Skilled(3, 3, 5, ...) gives
  // 30, 30, 50.
  std::array<int, 3> widths;
  // Expected texts of the Hunts and CoveysFound labels.
  std::array<const char*, 2> captions;
};

// Lets gtest show the case's name instead of its raw bytes in failure output.
void PrintTo(const SkillsCase& scenario, std::ostream* out) {
  *out << scenario.name;
}

// Range is fixed at 7 because no label checked here depends on it.
DogRecord Skilled(int16_t reach, int16_t middleSkill, int16_t speed, int32_t hunts,
                  int32_t coveys) {
  DogRecord dog = DefaultDog(reach, middleSkill, speed, 7);
  dog.Hunts = hunts;
  dog.CoveysFound = coveys;
  return dog;
}

// A rectangle as left, top, width and height, to compare whole.
std::array<int, 4> Box(const Rect& rect) {
  return {rect.left, rect.top, rect.width, rect.height};
}

class DogSkillsTest : public GameTest, public ::testing::WithParamInterface<SkillsCase> {};

TEST_P(DogSkillsTest, ShowsTheChosenDogsBarsAndNumbers) {
  const SkillsCase& scenario = GetParam();
  // The filler has every skill at 1 and 5 hunts and coveys, so a wrong slot would show widths of
  // 10 and captions "5", which no case expects.
  for (DogRecord& other : game->Kennel) other = Skilled(1, 1, 1, 5, 5);
  game->Kennel[scenario.dogChoice - 1] = scenario.dog;
  game->DogChoice = scenario.dogChoice;

  ShowDogSkills(*game);

  // The bars stack 20 pixels apart at left 485, each 10 high; only the width varies by dog.
  const int tops[3] = {90, 110, 130};
  for (int bar = 0; bar < 3; ++bar) {
    EXPECT_EQ(Box(game->lblDogSkills[bar].rect),
              (std::array<int, 4>{485, tops[bar], scenario.widths[bar], 10}))
        << "bar " << bar;
    EXPECT_EQ(game->lblDogSkills[bar].caption, "") << "bar " << bar;
  }
  // Counts print as plain decimals, so -1 and 2147483647 pass through unchanged.
  EXPECT_EQ(game->lblDogSkills[3].caption, scenario.captions[0]);
  EXPECT_EQ(game->lblDogSkills[4].caption, scenario.captions[1]);
  EXPECT_EQ(Box(game->lblDogSkills[3].rect), (std::array<int, 4>{389, 180, 29, 16}));
  EXPECT_EQ(Box(game->lblDogSkills[4].rect), (std::array<int, 4>{510, 180, 29, 16}));
}

INSTANTIATE_TEST_SUITE_P(
    DogSkillsOfDogs, DogSkillsTest,
    ::testing::Values(
        SkillsCase{"NewDog", 1, Skilled(3, 3, 5, 0, 0), {30, 30, 50}, {"0", "0"}},
        SkillsCase{"SeasonedDog", 4, Skilled(8, 0, 8, 1234567, 89), {80, 0, 80}, {"1234567", "89"}},
        SkillsCase{"NegativeSkillGivesNoBar",
                   2,
                   Skilled(-2, 4, 6, -1, 2147483647),
                   {0, 40, 60},
                   {"-1", "2147483647"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
