/*
 * Tests InitDog, which copies the chosen kennel entry's skills into the active dog, counts a hunt
 * and a point of experience in the entry, grows one skill at fifty experience, loads the chosen
 * dog's sprite picture and places the dog on an open cell in the row below the hunter. The fixture
 * lays a map with the hunter at (21, 31) and a known dog in kennel slot 1 for DogChoice 2. Tests
 * replay the game's random source from a known seed to predict which of three columns the
 * placement draw picks, with the growth draw, when due, made first.
 */
#include <cmath>
#include <string>
#include <vector>

#include "dog/Kennel.h"
#include "dog/KennelBytes.h"
#include "platform/Platform.h"
#include "state/GameState.h"
#include "support/HeadlessTest.h"

namespace {

// Splits a draw in [0, 1) into 0, 1 or 2; e.g. 0.7 gives floor(2.1) = 2.
int Pick(float random) {
  return int(std::floor(random * 3.0));
}

// A seed whose first draw picks `pick` out of three and whose second picks
// another, so that one draw too many or too few moves the dog.
uint32_t SeedWhoseFirstPickIs(int pick) {
  // Tries seeds upward from 1, replaying two draws for each.
  for (uint32_t seed = 1;; ++seed) {
    RandomSource random;
    random.Seed(seed);
    const int first = Pick(random.Next());
    if (first == pick && Pick(random.Next()) != first) return seed;
  }
}

std::vector<uint32_t> PicturePixels(const std::string& path) {
  Surface surface;
  // Loads the picture at its own size so its pixels can be compared with the sprite sheet InitDog
  // loaded.
  surface.takesPictureSize = true;
  EXPECT_TRUE(LoadPicture(surface, path)) << path;
  return surface.pixels;
}

class InitDogTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    game->DogChoice = 2;
    entry = DefaultDog(3, 4, 6, 4);
    entry.Experience = 10;
    entry.Hunts = 7;
    entry.CoveysFound = 2;
    game->Kennel[1] = entry;
    // The hunter ends up at (21, 31), so the candidate start cells are x 21 to 23 on row 32, all
    // open here.
    LayMap(20, 30, {".....", ".H...", ".....", "....."});
  }

  // Lays a small map with its top-left cell at (left, top): '.' open,
  // '#' blocked, '2' Passable 2, 'H' the hunter on an open cell.
  void LayMap(int left, int top, const std::vector<std::string>& rows) {
    for (int row = 0; row < int(rows.size()); ++row) {
      for (int column = 0; column < int(rows[row].size()); ++column) {
        const char cell = rows[row][column];
        MapCell& mapCell = game->FieldMap(left + column, top + row);
        // Any character other than '#' or '2', 'H' included, makes the cell open.
        mapCell.Passable = cell == '#' ? 0 : cell == '2' ? 2 : 1;
        if (cell == 'H') {
          game->HunterX = int16_t(left + column);
          game->HunterY = int16_t(top + row);
        }
      }
    }
  }

  DogRecord entry;
};

TEST_F(InitDogTest, PreparesTheActiveDogAndKeepsItsOtherFields) {
  // Fields InitDog leaves alone keep these values, so the expected dog below starts from this
  // record.
  DogRecord leftover;
  leftover.TileX = 90;
  leftover.OffsetX = 12.5f;
  leftover.OffsetY = -3;
  leftover.StepX = -6;
  leftover.StepY = 6;
  leftover.Frame = 5;
  leftover.Facing = 7;
  leftover.Ticks = 11;
  leftover.Speed = 2;
  leftover.State = DogPointing;
  leftover.MiddleSkill = 1;
  leftover.SearchX = 70;
  leftover.SearchY = 71;
  leftover.Experience = 33;
  leftover.CoveysFound = 44;
  leftover.Hunts = 55;
  game->Dog = leftover;
  // Seeding, drawing and reseeding learns the placement column while leaving InitDog to make that
  // same first draw.
  game->random.Seed(7);
  const int column = Pick(game->random.Next());
  game->random.Seed(7);

  InitDog(*game);

  // Only placement, Range, Reach, both speeds, Placed and State change; MiddleSkill 1, Experience
  // 33, Hunts 55 and the other leftover values stay, so InitDog copies just some of the entry's
  // fields into the active dog.
  DogRecord expectedDog = leftover;
  expectedDog.TileX = int16_t(game->HunterX + column);
  expectedDog.TileY = int16_t(game->HunterY + 1);
  expectedDog.OffsetX = 0;
  expectedDog.OffsetY = 0;
  // Next and destination are the cell below and right of the hunter whichever column the dog
  // starts in.
  expectedDog.NextX = expectedDog.DestX = int16_t(game->HunterX + 1);
  expectedDog.NextY = expectedDog.DestY = int16_t(game->HunterY + 1);
  expectedDog.Placed = -1;
  expectedDog.Range = 4;
  expectedDog.Reach = 3;
  expectedDog.State = DogStaying;
  expectedDog.BaseSpeed = 6;
  expectedDog.Speed = 6;
  EXPECT_EQ(game->Dog, expectedDog);

  DogRecord expectedEntry = entry;
  // The entry counts the hunt: Hunts 7 to 8 and Experience 10 to 11.
  expectedEntry.Hunts = 8;
  expectedEntry.Experience = 11;
  EXPECT_EQ(game->Kennel[1], expectedEntry);
  // The fixture filled only slot 1; the others stay default-constructed.
  for (int other : {0, 2, 3}) EXPECT_EQ(game->Kennel[other], DogRecord{}) << other;
  EXPECT_EQ(game->picSprites.pixels, PicturePixels("art/hs02.bmp"));
}

TEST_F(InitDogTest, AChoiceOutsideTheKennelTakesDogOne) {
  // Zero lies outside the kennel, so InitDog rewrites DogChoice to 1 and uses slot 0 and its
  // picture.
  game->DogChoice = 0;
  game->Kennel[0] = entry;
  InitDog(*game);
  EXPECT_EQ(game->DogChoice, 1);
  EXPECT_EQ(game->Kennel[0].Hunts, 8);
  EXPECT_EQ(game->picSprites.pixels, PicturePixels("art/hs01.bmp"));
}

struct GrowthCase {
  const char* name;
  int16_t experience;
  int pick;  // the growth draw's pick; -1 when no growth is due
  int16_t speedBefore;
  // The kennel entry's Range, MiddleSkill, Speed and Experience afterwards.
  int16_t range;
  int16_t middleSkill;
  int16_t speed;
  int16_t experienceAfter;
};

void PrintTo(const GrowthCase& scenario, std::ostream* out) {
  *out << scenario.name;
}

class InitDogGrowthTest : public InitDogTest, public ::testing::WithParamInterface<GrowthCase> {};

// Cases: 49 counts up to 50 with no growth; 50 or 63 grows the skill the draw picks and leaves
// Experience at 1; Speed already at 8 stays 8, but Experience still starts again.
TEST_P(InitDogGrowthTest, GrowsOneSkillAtFiftyExperience) {
  const GrowthCase& scenario = GetParam();
  entry.Experience = scenario.experience;
  entry.Speed = scenario.speedBefore;
  game->Kennel[1] = entry;
  // A second pick unlike the first means that one growth draw too many or too few would move the
  // dog's start column.
  const uint32_t seed = SeedWhoseFirstPickIs(scenario.pick < 0 ? 0 : scenario.pick);
  // The placement draw follows the growth draw.
  game->random.Seed(seed);
  // Skips the growth draw so the next draw is the placement one InitDog makes.
  if (scenario.pick >= 0) game->random.Next();
  const int column = Pick(game->random.Next());
  game->random.Seed(seed);

  InitDog(*game);

  DogRecord expected = entry;
  expected.Range = scenario.range;
  expected.MiddleSkill = scenario.middleSkill;
  expected.Speed = scenario.speed;
  expected.Experience = scenario.experienceAfter;
  expected.Hunts = 8;
  EXPECT_EQ(game->Kennel[1], expected);
  EXPECT_EQ(game->Dog.TileX, game->HunterX + column);
  EXPECT_EQ(game->Dog.Range, scenario.range);
  EXPECT_EQ(game->Dog.Speed, scenario.speed);
  // The grown Speed reaches both Speed and BaseSpeed of the active dog.
  EXPECT_EQ(game->Dog.BaseSpeed, scenario.speed);
}

INSTANTIATE_TEST_SUITE_P(
    InitDogExperience, InitDogGrowthTest,
    ::testing::Values(GrowthCase{"FortyNineDoesNotGrow", 49, -1, 6, 4, 4, 6, 50},
                      GrowthCase{"FiftyGrowsRange", 50, 0, 6, 5, 4, 6, 1},
                      GrowthCase{"FiftyGrowsMiddleSkill", 50, 1, 6, 4, 5, 6, 1},
                      GrowthCase{"SixtyThreeGrowsSpeedAndStartsAgain", 63, 2, 6, 4, 4, 7, 1},
                      GrowthCase{"SpeedAtEightStays", 50, 2, 8, 4, 4, 8, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InitDogTest, FortyNineExperienceGrowsAtTheHuntAfter) {
  // The first call takes 49 to 50 and the second grows, so growth checks the experience held
  // before the hunt is counted.
  entry.Experience = 49;
  game->Kennel[1] = entry;
  InitDog(*game);
  EXPECT_EQ(game->Kennel[1].Experience, 50);
  InitDog(*game);

  const DogRecord& grown = game->Kennel[1];
  EXPECT_EQ(grown.Experience, 1);
  EXPECT_EQ(grown.Hunts, 9);
  // Exactly one of Range, MiddleSkill and Speed rose by one, whichever the draw picked, while
  // Reach stayed 3.
  EXPECT_EQ(grown.Range + grown.MiddleSkill + grown.Speed, 4 + 4 + 6 + 1);
  EXPECT_EQ(grown.Reach, 3);
}

struct PlacementCase {
  const char* name;
  int left;
  std::vector<std::string> rows;
  int column;  // the start column right of the hunter; -1 for his own cell
};

void PrintTo(const PlacementCase& scenario, std::ostream* out) {
  *out << scenario.name;
}

class InitDogPlacementTest : public InitDogTest,
                             public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(InitDogPlacementTest, StartsOnAnOpenCellBelowTheHunter) {
  const PlacementCase& scenario = GetParam();
  // Clears the whole map so only the case's laid cells count.
  game->FieldMap = {};
  LayMap(scenario.left, 30, scenario.rows);
  game->random.Seed(3);

  InitDog(*game);

  const bool ownCell = scenario.column < 0;
  EXPECT_EQ(game->Dog.TileX, game->HunterX + (ownCell ? 0 : scenario.column));
  EXPECT_EQ(game->Dog.TileY, game->HunterY + (ownCell ? 0 : 1));
  // These are fixed relative to the hunter even when the dog starts on his own cell.
  EXPECT_EQ(game->Dog.NextX, game->HunterX + 1);
  EXPECT_EQ(game->Dog.DestY, game->HunterY + 1);
  EXPECT_EQ(game->Dog.Placed, -1);
  if (ownCell) {
    // Nothing was drawn: the next number is the seed's first.
    const float next = game->random.Next();
    game->random.Seed(3);
    EXPECT_EQ(next, game->random.Next());
  }
}

// With the hunter one cell in from the left, the row below is read at string indices 1 to 3; e.g.
// "..##." leaves only index 1 open, column 0. At the east edge, "#.#" opens only x 135 and x 137
// lies past the laid row. Passable 2 counts as closed.
INSTANTIATE_TEST_SUITE_P(
    InitDogMaps, InitDogPlacementTest,
    ::testing::Values(
        PlacementCase{"OnlyLeftOpen", 20, {".....", ".H...", "..##.", "....."}, 0},
        PlacementCase{"OnlyMiddleOpen", 20, {".....", ".H...", ".#.#.", "....."}, 1},
        PlacementCase{"OnlyRightOpen", 20, {".....", ".H...", ".##..", "....."}, 2},
        PlacementCase{"PassableTwoIsNoStart", 20, {".H...", ".22.."}, 2},
        PlacementCase{"AtTheMapsEastEdge", 134, {".H.", "#.#"}, 0},
        PlacementCase{"NoneOpenTakesTheHuntersCell", 20, {".....", ".H...", ".###.", "....."}, -1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
