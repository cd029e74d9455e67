/*
 * Tests CollisionDetect and MoveFeathers on a game whose random source is seeded with kSeed and
 * whose clock is three seconds in. Each test places birds in Flock by hand and shoots at a point.
 * On a hit, CollisionDetect sets the bird falling, counts it in BirdsHit and the bag, and refills
 * the whole feather burst from the random source. MoveFeathers moves the live feathers, copies
 * them from picAlpha onto picWork and counts FeatherFrames, so tests that call it call
 * PrepareSurfaces first. Reseeding before a shot makes the burst repeatable, and ExpectedBurst
 * relies on that.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/Platform.h"
#include "shooting/Hits.h"
#include "state/Numbers.h"
#include "state/SheetLayout.h"
#include "support/HeadlessTest.h"

namespace {

constexpr uint32_t kSeed = 2024;

class HitsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    game->random.Seed(kSeed);
    // A clock past zero keeps StepTime and Expire apart from the zeroed values they must replace.
    game->clock.Advance(3.0);
  }

  // A bird in flight with its sprite's corner at (x, y).
  static FlushBird FlyingBird(float x, float y, int16_t species = 3, int16_t plumageRow = 0,
                              float vx = -6.0f) {
    FlushBird bird;
    bird.State = BirdFlying;
    bird.X = x;
    bird.Y = y;
    bird.VX = vx;
    bird.VY = -4.5f;
    bird.Species = species;
    bird.PlumageRow = plumageRow;
    // Frame 5 and an interval of 0.01 differ from what a hit sets (0 and 0.06), so the test can
    // see the hit's changes.
    bird.Frame = 5;
    bird.FrameInterval = 0.01f;
    return bird;
  }

  void Shoot(int w, float shotX, float shotY) {
    const FlushBird& bird = game->Flock[w];
    // The bird's own corner is passed as its position.
    CollisionDetect(*game, w, shotX, shotY, bird.X, bird.Y);
  }

  // Every pixel of the stored sheet different, the composition surface black.
  void PrepareSurfaces() {
    ResizeSurface(game->picAlpha, 640, 348);
    for (size_t i = 0; i < game->picAlpha.pixels.size(); ++i) {
      // Each source pixel holds i + 1, so every pixel is unique and none is 0, and any pixel
      // copied onto the black work surface can be traced to where it came from.
      game->picAlpha.pixels[i] = static_cast<uint32_t>(i + 1);
    }
    ResizeSurface(game->picWork, 640, 480);
    std::fill(game->picWork.pixels.begin(), game->picWork.pixels.end(), 0u);
  }
};

TEST_F(HitsTest, HitBoxIsTheRoundedUpperLeft40PixelsOfTheSprite) {
  const struct {
    float birdX, birdY, shotX, shotY;
    bool hit;
    HitRectangle box;
  } cases[] = {
      {100, 200, 100, 200, true, {100, 200, 140, 240}},         // left and top edges are inside
      {100, 200, 139, 239, true, {100, 200, 140, 240}},         // the last pixel inside
      {100, 200, 140, 220, false, {100, 200, 140, 240}},        // the right edge is outside
      {100, 200, 120, 240, false, {100, 200, 140, 240}},        // the bottom edge is outside
      {100, 200, 139.5f, 220, false, {100, 200, 140, 240}},     // 139.5 rounds to 140
      {100, 200, 99.5f, 220, true, {100, 200, 140, 240}},       // 99.5 rounds to 100
      {100, 200, 98.5f, 220, false, {100, 200, 140, 240}},      // 98.5 rounds to 98
      {100, 200, 150, 210, false, {100, 200, 140, 240}},        // in the sprite, right of the box
      {100, 200, 110, 250, false, {100, 200, 140, 240}},        // in the sprite, below the box
      {101.5f, 200.5f, 101, 200, false, {102, 200, 142, 240}},  // the corner rounds to even
      {101.5f, 200.5f, 141, 239, true, {102, 200, 142, 240}},
  };
  for (const auto& c : cases) {
    game->BirdsHit = 0;
    game->FeatherFrames = 0;
    game->Flock[1] = FlyingBird(c.birdX, c.birdY);
    // Reseeded before each shot so that the check on a miss starts from a known point in the
    // sequence.
    game->random.Seed(kSeed);
    Shoot(1, c.shotX, c.shotY);
    const auto where = ::testing::Message()
                       << c.birdX << "," << c.birdY << " shot " << c.shotX << "," << c.shotY;
    EXPECT_EQ(game->HitRect.Left, c.box.Left) << where;
    EXPECT_EQ(game->HitRect.Top, c.box.Top) << where;
    EXPECT_EQ(game->HitRect.Right, c.box.Right) << where;
    EXPECT_EQ(game->HitRect.Bottom, c.box.Bottom) << where;
    EXPECT_EQ(game->BirdsHit, c.hit ? 1 : 0) << where;
    EXPECT_EQ(game->Flock[1].State, c.hit ? BirdFalling : BirdFlying) << where;
    EXPECT_EQ(game->FeatherFrames, c.hit ? 1 : 0) << where;
    if (!c.hit) {
      // A miss draws no random numbers.
      const float next = game->random.Next();
      game->random.Seed(kSeed);
      EXPECT_EQ(next, game->random.Next()) << where;
    }
  }
}

TEST_F(HitsTest, AHitBirdFallsAndGoesIntoTheBagByPlumage) {
  const struct {
    int16_t species, plumageRow;
    int bagIndex;  // -1: no bag entry
    bool secondPlumage;
  } cases[] = {{1, 0, 0, false},   {1, 256, 0, true}, {10, 0, 9, false},
               {10, 256, 9, true}, {0, 0, -1, false}, {11, 256, -1, true}};
  for (const auto& c : cases) {
    game->GameBag = {};
    game->BirdsHit = 0;
    game->Flock[2] = FlyingBird(500, 300, c.species, c.plumageRow, 7.5f);
    Shoot(2, 510, 310);
    std::array<BagTally, 10> bag{};
    if (c.bagIndex >= 0) {
      (c.secondPlumage ? bag[c.bagIndex].CountB : bag[c.bagIndex].CountA) = 1;
    }
    for (int i = 0; i < 10; ++i) {
      EXPECT_EQ(game->GameBag[i].CountA, bag[i].CountA) << c.species << " " << i;
      EXPECT_EQ(game->GameBag[i].CountB, bag[i].CountB) << c.species << " " << i;
    }
    const FlushBird& bird = game->Flock[2];
    EXPECT_EQ(game->BirdsHit, 1);
    EXPECT_EQ(bird.State, BirdFalling);
    // A hit sets VY to 1, Frame to 0, FrameInterval to 0.06 and StepTime to now, and leaves VX and
    // the position as they were.
    EXPECT_EQ(bird.VY, 1.0f);
    EXPECT_EQ(bird.VX, 7.5f);  // the fall carries the bird on sideways
    EXPECT_EQ(bird.FrameInterval, 0.06f);
    EXPECT_EQ(bird.StepTime, game->clock.Timer());
    EXPECT_EQ(bird.Frame, 0);
    EXPECT_EQ(bird.X, 500.0f);
    EXPECT_EQ(bird.Y, 300.0f);
  }
}

TEST_F(HitsTest, OneShotHitsEveryBirdUnderItAndTheLastGivesTheFeathers) {
  game->Flock[1] = FlyingBird(1000, 600, 2);
  game->Flock[2] = FlyingBird(1100, 600, 4);  // elsewhere
  game->Flock[3] = FlyingBird(1010, 590, 5, 256);
  // The shot at (1020, 605) is inside bird 1's box (1000 to 1040, 600 to 640) and bird 3's box
  // (1010 to 1050, 590 to 630), but not inside bird 2's, which starts at 1100.
  for (int w = 1; w <= 3; ++w) Shoot(w, 1020, 605);
  EXPECT_EQ(game->BirdsHit, 2);
  EXPECT_EQ(game->Flock[1].State, BirdFalling);
  EXPECT_EQ(game->Flock[2].State, BirdFlying);
  EXPECT_EQ(game->Flock[3].State, BirdFalling);
  EXPECT_EQ(game->GameBag[1].CountA, 1);
  EXPECT_EQ(game->GameBag[3].CountA + game->GameBag[3].CountB, 0);
  EXPECT_EQ(game->GameBag[4].CountB, 1);
  // The box kept is the last bird's.
  EXPECT_EQ(game->HitRect.Left, 1010);
  for (const Feather& feather : game->Feathers) {
    // Species 5's feathers come from columns (5 - 1) * 64 + 10 to 29 + 4 * 64, that is 266 to 275.
    EXPECT_GE(feather.SrcX, 4 * 64 + 10);  // in species 5's icon
    EXPECT_LE(feather.SrcX, 4 * 64 + 19);
    EXPECT_EQ(feather.SrcY, 270);
    EXPECT_EQ(feather.X, 1020.0f);
    EXPECT_EQ(feather.Y, 605.0f);
  }
}

TEST_F(HitsTest, AFallingBirdHitAgainCountsTwiceAndRestartsItsFall) {
  game->Coveys[1].Count = 1;
  game->Flock[1] = FlyingBird(800, 500, 6, 0);
  Shoot(1, 810, 510);
  FlushBird& bird = game->Flock[1];
  bird.VY = 9.0f;
  bird.Frame = 3;
  bird.Y = 520;
  game->clock.Advance(0.5);
  // The bird has fallen to Y 520, so its box now spans 520 to 560 and the shot at row 530 hits it
  // again. BirdsHit is not held to the covey's Count.
  Shoot(1, 810, 530);
  EXPECT_EQ(game->BirdsHit, 2);
  EXPECT_GT(game->BirdsHit, game->Coveys[1].Count);
  EXPECT_EQ(game->GameBag[5].CountA, 2);
  EXPECT_EQ(bird.State, BirdFalling);
  EXPECT_EQ(bird.VY, 1.0f);
  EXPECT_EQ(bird.Frame, 0);
  EXPECT_EQ(bird.StepTime, game->clock.Timer());
}

// What the burst should hold, from the same random numbers in the order
// angle, speed, source column, lifetime.
struct ExpectedFeather {
  int angle;
  Feather feather;
};

// Builds the burst from four random numbers per feather, in this order: an angle of 10 to 189
// degrees, a speed below 4, a source column in the species' icon, and a lifetime below 2 seconds.
// It returns 51 feathers.
std::vector<ExpectedFeather> ExpectedBurst(float now, float shotX, float shotY, int side,
                                           int species) {
  RandomSource random;
  random.Seed(kSeed);
  std::vector<ExpectedFeather> burst;
  for (int j = 0; j < 51; ++j) {
    ExpectedFeather expected;
    expected.angle = FloorToInt(random.Next() * 180.0) + 10;
    const double speed = random.Next() * 4.0;
    const double radians = expected.angle * kGamePi / 180;
    Feather& feather = expected.feather;
    feather.X = shotX;
    feather.Y = shotY;
    feather.VX = static_cast<float>(std::cos(radians) * speed * side);
    feather.VY = static_cast<float>(std::sin(radians) * speed);
    feather.SrcX = static_cast<int16_t>(FloorToInt(random.Next() * 10.0) + species * 64 - 64 + 10);
    feather.SrcY = 270;
    feather.Expire = now + random.Next() * 2.0f;
    burst.push_back(expected);
  }
  return burst;
}

TEST_F(HitsTest, FeathersFlyAwayFromTheSideTheBirdCameFrom) {
  const struct {
    float birdVX;
    int side;
  } cases[] = {{-6.5f, 1}, {8.0f, -1}, {0.0f, 0}};
  for (const auto& c : cases) {
    const auto expected = ExpectedBurst(game->clock.Timer(), 1200, 650, c.side, 7);
    game->Flock[1] = FlyingBird(1190, 640, 7, 0, c.birdVX);
    game->random.Seed(kSeed);
    Shoot(1, 1200, 650);
    for (int j = 0; j < 51; ++j) {
      const Feather& feather = game->Feathers[j];
      const Feather& want = expected[j].feather;
      const int angle = expected[j].angle;
      const auto where = ::testing::Message() << "VX " << c.birdVX << " feather " << j;
      EXPECT_EQ(feather.X, want.X) << where;
      EXPECT_EQ(feather.Y, want.Y) << where;
      EXPECT_EQ(feather.VX, want.VX) << where;
      EXPECT_EQ(feather.VY, want.VY) << where;
      EXPECT_EQ(feather.SrcX, want.SrcX) << where;
      EXPECT_EQ(feather.SrcY, 270) << where;
      EXPECT_EQ(feather.Expire, want.Expire) << where;
      EXPECT_GE(feather.SrcX, 6 * 64 + 10) << where;
      EXPECT_LE(feather.SrcX, 6 * 64 + 19) << where;
      EXPECT_LE(feather.Expire, game->clock.Timer() + 2.0f) << where;
      // Below 90 degrees the cosine is positive, so the sign of VX follows side; above 90 it is
      // reversed. Angles 181 to 189 have a negative sine, so their VY is 0 or less.
      if (feather.VX != 0 || c.side != 0) {
        // A bird flying left sends the feathers under 90 degrees to the right.
        const bool right = feather.VX > 0;
        if (angle < 90) {
          EXPECT_EQ(right, c.side > 0) << where << " angle " << angle;
        } else if (angle > 90) {
          EXPECT_EQ(right, c.side < 0) << where << " angle " << angle;
        }
      }
      if (c.side == 0) {
        EXPECT_EQ(feather.VX, 0.0f) << where;
      }
      if (angle <= 180) {
        EXPECT_GE(feather.VY, 0.0f) << where << " angle " << angle;
      } else {
        EXPECT_LE(feather.VY, 0.0f) << where << " angle " << angle;
      }
    }
  }
}

TEST_F(HitsTest, TheBurstLasts440FramesAndRestartsWithANewHit) {
  PrepareSurfaces();
  game->Flock[1] = FlyingBird(1000, 600);
  Shoot(1, 1005, 605);
  // The shot itself counts as frame 1, so 439 moves reach 440 and the next move resets the count
  // to 0.
  for (int frame = 1; frame < 440; ++frame) MoveFeathers(*game);
  EXPECT_EQ(game->FeatherFrames, 440);
  MoveFeathers(*game);
  EXPECT_EQ(game->FeatherFrames, 0);

  game->Flock[1] = FlyingBird(1000, 600);
  Shoot(1, 1005, 605);
  for (int frame = 0; frame < 100; ++frame) MoveFeathers(*game);
  // After 100 moves the count is 101; a new hit sets it back to 1 and replaces every feather.
  EXPECT_EQ(game->FeatherFrames, 101);
  game->Flock[2] = FlyingBird(1300, 500, 9);
  Shoot(2, 1310, 510);
  EXPECT_EQ(game->FeatherFrames, 1);
  for (const Feather& feather : game->Feathers) {
    EXPECT_EQ(feather.X, 1310.0f);  // every feather replaced at the new point
    EXPECT_GE(feather.SrcX, 8 * 64 + 10);
  }
  for (int frame = 1; frame < 440; ++frame) MoveFeathers(*game);
  EXPECT_EQ(game->FeatherFrames, 440);
  MoveFeathers(*game);
  EXPECT_EQ(game->FeatherFrames, 0);
}

TEST_F(HitsTest, OnlyLiveFeathersAreDrawnAndMoved) {
  PrepareSurfaces();
  game->ScrollX = 880;
  game->ScrollY = 320;
  game->FrameTime = 0.5f;
  game->FeatherFrames = 7;
  // Zeroed feathers have Expire 0, which is below the clock's 3 seconds, so none of them is live.
  game->Feathers = {};  // every feather expired at time 0
  Feather& live = game->Feathers[0];
  live = Feather{1000.5f, 400.0f, 2.0f, 4.0f, 74, 270, game->clock.Timer() + 1.0f};
  Feather& expired = game->Feathers[1];
  expired =
      Feather{1100.0f, 500.0f, 3.0f, 5.0f, 80, 270, game->clock.Timer()};  // not below its expiry
  const Feather expiredBefore = expired;

  MoveFeathers(*game);

  // 1000.5 - 880 = 120.5 rounds to 120; a plain copy of the 2x2 block.
  std::vector<uint32_t> picture(640 * 480, 0u);
  for (int dy = 0; dy < 2; ++dy) {
    for (int dx = 0; dx < 2; ++dx) {
      picture[(80 + dy) * 640 + 120 + dx] = game->picAlpha.pixels[(270 + dy) * 640 + 74 + dx];
    }
  }
  EXPECT_EQ(game->picWork.pixels, picture);
  EXPECT_EQ(game->FeatherFrames, 8);
  // VY goes from 4 to 4.2 before the move, then each velocity is scaled by FrameTime 0.5: X
  // becomes 1000.5 + 2 * 0.5 = 1001.5 and Y becomes 400 + 4.2 * 0.5 = 402.1.
  EXPECT_FLOAT_EQ(live.VY, 4.2f);
  EXPECT_FLOAT_EQ(live.X, 1001.5f);
  EXPECT_FLOAT_EQ(live.Y, 402.1f);  // moved by the raised speed
  EXPECT_EQ(live.VX, 2.0f);
  EXPECT_EQ(expired.X, expiredBefore.X);
  EXPECT_EQ(expired.Y, expiredBefore.Y);
  EXPECT_EQ(expired.VY, expiredBefore.VY);
}

}  // namespace
