// The hunter and the dogs as the player sees them on the field, from the
// sheets art/hs01.bmp .. hs04.bmp: the brim of the hunter's cap shows which
// way he faces, each dog is broad enough to read at a glance and shows its
// legs in every walking frame, and every walk cycle changes by about as
// much from each frame to the next instead of stopping and jumping.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/Pictures.h"
#include "tools/SpriteCells.h"

namespace {

constexpr int kDogs = 4;
constexpr int kSheetWidth = 784;
constexpr int kSheetHeight = 896;

std::string SheetFile(int dog) {
  return "art/hs0" + std::to_string(dog) + ".bmp";
}

// Runs `check(dog, name, sheet)` on every dog's sheet of the right size.
template <typename Check>
void ForEachSheet(Check check) {
  for (int dog = 1; dog <= kDogs; ++dog) {
    std::string name = "dog " + std::to_string(dog) + "'s sheet";
    ForEachBuiltPicture({{name, SheetFile(dog)}}, kSheetWidth, kSheetHeight,
                        [&](const std::string&, const Picture& sheet) { check(dog, name, sheet); });
  }
}

std::vector<Figure> WalkCycle(const Picture& sheet, SpriteBlock block, int facing) {
  std::vector<Figure> frames;
  for (int frame = 0; frame < kWalkFrames; ++frame)
    frames.push_back(FigureIn(sheet, block, frame, facing));
  return frames;
}

// What stays put through the walk cycle: the pixels in every frame.
Figure StillPart(const std::vector<Figure>& frames) {
  Figure still = frames.front();
  for (const Figure& frame : frames)
    for (size_t i = 0; i < still.size(); ++i) still[i] = still[i] && frame[i];
  return still;
}

bool Covers(const Figure& figure, int size, int x, int y) {
  return x >= 0 && y >= 0 && x < size && y < size && figure[y * size + x];
}

// The same grown by a pixel all round, so that an edge that wavers by a
// pixel from frame to frame still counts as still.
Figure Grown(const Figure& figure, int size) {
  Figure grown(figure.size());
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (Covers(figure, size, x + dx, y + dy)) grown[y * size + x] = true;
  return grown;
}

int PixelsChanged(const Figure& from, const Figure& to) {
  int changed = 0;
  for (size_t i = 0; i < from.size(); ++i) changed += from[i] != to[i];
  return changed;
}

// Legs are what moves beside a dog's body: pixels outside its still part,
// well off its middle line (where the tail swings) and short of the tail's
// tip, the only other part that moves.
int LegPixels(const Figure& frame, const Figure& stillGrown, int facing) {
  constexpr double kOffTheMiddle = 4.0;
  constexpr double kTailTip = -15.0;
  int legs = 0;
  for (int y = 0; y < kDogCells.size; ++y) {
    for (int x = 0; x < kDogCells.size; ++x) {
      int i = y * kDogCells.size + x;
      if (!frame[i] || stillGrown[i]) continue;
      FigureSpot spot = SpotInFigure(kDogCells, facing, x, y);
      if (spot.ahead > kTailTip && std::abs(spot.right) >= kOffTheMiddle) ++legs;
    }
  }
  return legs;
}

// A dog that shows no legs in some frames seems to glide over the ground.
TEST(FieldFigures, DogsShowLegsInEveryWalkingFrame) {
  ForEachSheet([](int, const std::string& name, const Picture& sheet) {
    // About two paws' worth.
    constexpr int kFewestLegPixels = 8;
    for (int facing = 0; facing < kFacings; ++facing) {
      std::vector<Figure> frames = WalkCycle(sheet, kDogCells, facing);
      Figure stillGrown = Grown(StillPart(frames), kDogCells.size);
      for (int frame = 0; frame < kWalkFrames; ++frame)
        EXPECT_GE(LegPixels(frames[frame], stillGrown, facing), kFewestLegPixels)
            << name << ", facing " << facing << ", frame " << frame;
    }
  });
}

// The trunk is the still part between the shoulders and the haunches; its
// width across the dog, rim included, is a body that reads at a glance on
// the field rather than a sliver, and no broader than the breed.
TEST(FieldFigures, DogsAreAsBroadAsTheirBreed) {
  struct Breadth {
    int dog;
    double narrowest;
    double broadest;
  };
  // The pointer lean, the Labrador the broadest.
  const Breadth kBreadths[] = {{1, 13, 16}, {2, 13, 17}, {3, 13, 17}, {4, 15, 19}};
  ForEachSheet([&kBreadths](int dog, const std::string& name, const Picture& sheet) {
    constexpr double kTrunkHalfLength = 8.0;
    const Breadth& breadth = kBreadths[dog - 1];
    for (int facing = 0; facing < kFacings; ++facing) {
      Figure still = StillPart(WalkCycle(sheet, kDogCells, facing));
      double left = 0, right = 0;
      for (int y = 0; y < kDogCells.size; ++y) {
        for (int x = 0; x < kDogCells.size; ++x) {
          FigureSpot spot = SpotInFigure(kDogCells, facing, x, y);
          if (!still[y * kDogCells.size + x] || std::abs(spot.ahead) > kTrunkHalfLength) continue;
          left = std::min(left, spot.right);
          right = std::max(right, spot.right);
        }
      }
      double width = right - left + 1;
      EXPECT_GE(width, breadth.narrowest) << name << ", facing " << facing;
      EXPECT_LE(width, breadth.broadest) << name << ", facing " << facing;
    }
  });
}

// Frame to frame the figure changes by about the same number of pixels all
// round the cycle; a cycle that bunches its movement into a few frames
// stalls and jumps. The hunter's feet pass under his coat and gun, where
// they are hidden, so his frames vary a little more than the dog's.
TEST(FieldFigures, WalkCyclesChangeEvenlyFromFrameToFrame) {
  struct Cycle {
    SpriteBlock block;
    double mostToLeast;
  };
  const Cycle kCycles[] = {{kHunterCells, 1.6}, {kDogCells, 1.35}};
  ForEachSheet([&kCycles](int, const std::string& name, const Picture& sheet) {
    for (const Cycle& cycle : kCycles) {
      for (int facing = 0; facing < kFacings; ++facing) {
        std::vector<Figure> frames = WalkCycle(sheet, cycle.block, facing);
        std::vector<int> changes;
        for (int frame = 0; frame < kWalkFrames; ++frame)
          changes.push_back(PixelsChanged(frames[frame], frames[(frame + 1) % kWalkFrames]));
        auto [least, most] = std::minmax_element(changes.begin(), changes.end());
        EXPECT_LE(*most, cycle.mostToLeast * *least)
            << name << ", " << cycle.block.name << " facing " << facing << ": " << *least << " to "
            << *most << " pixels a frame";
      }
    }
  });
}

int Luminance(uint32_t colour) {
  return int(((colour >> 16u) & 0xFFu) + ((colour >> 8u) & 0xFFu) + (colour & 0xFFu)) / 3;
}

bool IsOrange(uint32_t colour) {
  uint32_t red = (colour >> 16u) & 0xFFu, green = (colour >> 8u) & 0xFFu, blue = colour & 0xFFu;
  return red > green && green > blue;
}

// How far the figure reaches from its middle straight ahead (or behind,
// for a negative sign): the furthest pixel on that line that it covers.
int Reach(const Figure& figure, int facing, int sign) {
  int reach = 0;
  for (int distance = 0; distance < kHunterCells.size; ++distance) {
    int pixel = PixelAhead(kHunterCells, facing, sign * distance);
    if (pixel >= 0 && figure[pixel]) reach = distance;
  }
  return reach;
}

// The pixels ahead of the middle of the figure, out to its front, whose
// colour is the brim's: orange, clearly darker than the crown behind them
// and lighter than the seam and outline round it.
int BrimPixels(const std::vector<uint32_t>& image, int facing, int front) {
  constexpr int kBrimDepth = 6;
  int crown = 0;
  for (int distance = 0; distance <= front - kBrimDepth; ++distance) {
    uint32_t colour = image[PixelAhead(kHunterCells, facing, distance)];
    if (IsOrange(colour)) crown = std::max(crown, Luminance(colour));
  }
  int brim = 0;
  for (int distance = front - kBrimDepth + 1; distance <= front; ++distance) {
    uint32_t colour = image[PixelAhead(kHunterCells, facing, distance)];
    int luminance = Luminance(colour);
    if (IsOrange(colour) && luminance >= 0.35 * crown && luminance <= 0.75 * crown) ++brim;
  }
  return brim;
}

// A round cap alone does not say which way he looks. On the line straight
// ahead from his middle the head and brim reach well past his shoulders and
// further than his back does behind, and the front of that reach is the
// brim, darker than the crown.
TEST(FieldFigures, TheHuntersCapBrimPointsTheWayHeFaces) {
  constexpr int kHeadAndBrimReach = 12;
  constexpr int kFewestBrimPixels = 2;
  std::optional<Picture> sheet = BuiltPicture(SheetFile(1));
  ASSERT_TRUE(sheet) << SheetFile(1) << " cannot be read";
  for (int facing = 0; facing < kFacings; ++facing) {
    for (int frame = 0; frame < kWalkFrames; ++frame) {
      SCOPED_TRACE("facing " + std::to_string(facing) + ", frame " + std::to_string(frame));
      Figure figure = FigureIn(*sheet, kHunterCells, frame, facing);
      int ahead = Reach(figure, facing, 1), behind = Reach(figure, facing, -1);
      EXPECT_GE(ahead, kHeadAndBrimReach);
      EXPECT_GT(ahead, behind);
      std::vector<uint32_t> image = CellImage(*sheet, kHunterCells, frame, facing);
      EXPECT_GE(BrimPixels(image, facing, ahead), kFewestBrimPixels);
    }
  }
}

}  // namespace
