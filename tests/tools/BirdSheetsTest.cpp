// The flying bird sheets art/bs1.bmp .. bs10.bmp as the content generator
// writes them: every cell a clean cut-out that the game's mask-and-image
// drawing can scale and show, wing beats and tumbles that move, climbs that
// climb, right-flying birds that mirror the left-flying ones, two plumages
// per species, and empty cells where the game shows nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/Pictures.h"
#include "tools/BirdSheetCells.h"

namespace {

using namespace birdsheet;

// The cells right of the four falling frames, which the game never shows.
std::vector<Cell> UnusedCells() {
  std::vector<Cell> cells;
  for (int plumage = 0; plumage < 2; ++plumage)
    for (bool right : {false, true})
      for (int frame = kFallFrames; frame < kWingFrames; ++frame)
        cells.push_back(Cell{plumage, kFallRow, right, frame});
  return cells;
}

// Runs `check(species, sheet)` on every species' sheet of the grid's size.
template <typename Check>
void ForEachSheet(Check check) {
  ForEachBuiltPicture(Sheets(), kSheetWidth, kSheetHeight, check);
}

// The mask moved right and down, white coming in at the edges.
Pixels Moved(const Pixels& mask, int right, int down) {
  Pixels moved(mask.size(), kWhite);
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) {
      int fromX = x - right, fromY = y - down;
      if (fromX >= 0 && fromX < kCell && fromY >= 0 && fromY < kCell)
        moved[y * kCell + x] = mask[fromY * kCell + fromX];
    }
  }
  return moved;
}

Pixels Mirrored(const Pixels& cell) {
  Pixels mirrored(cell.size());
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x) mirrored[y * kCell + x] = cell[y * kCell + kCell - 1 - x];
  return mirrored;
}

int Covered(const Pixels& mask) {
  return int(std::count(mask.begin(), mask.end(), kBlack));
}

// How alike two masks' birds are: shared pixels over pixels of either.
double Overlap(const Pixels& one, const Pixels& other) {
  int both = 0, either = 0;
  for (size_t i = 0; i < one.size(); ++i) {
    both += one[i] == kBlack && other[i] == kBlack;
    either += one[i] == kBlack || other[i] == kBlack;
  }
  return either ? double(both) / either : 0;
}

// The box round a mask's bird; empty (right < left) when there is none.
struct Box {
  int left = kCell, right = -1, top = kCell, bottom = -1;
};

Box BoxOf(const Pixels& mask) {
  Box box;
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) {
      if (mask[y * kCell + x] != kBlack) continue;
      box.left = std::min(box.left, x), box.right = std::max(box.right, x);
      box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
    }
  }
  return box;
}

// The middle of the box round a mask's bird.
std::pair<double, double> MiddleOf(const Pixels& mask) {
  const Box box = BoxOf(mask);
  return {(box.left + box.right) / 2.0, (box.top + box.bottom) / 2.0};
}

// The overlap of the two masks' birds where the first, moved onto the
// second and then a little either way, fits it best.
double BestOverlap(const Pixels& mask, const Pixels& with) {
  constexpr int kNudge = 2;
  auto [fromX, fromY] = MiddleOf(mask);
  auto [toX, toY] = MiddleOf(with);
  int right = int(toX - fromX), down = int(toY - fromY);
  double best = 0;
  for (int x = right - kNudge; x <= right + kNudge; ++x)
    for (int y = down - kNudge; y <= down + kNudge; ++y)
      best = std::max(best, Overlap(Moved(mask, x, y), with));
  return best;
}

// Height over width of the bird's bounding box.
double Steepness(const Pixels& mask) {
  const Box box = BoxOf(mask);
  return box.right < box.left ? 0
                              : double(box.bottom - box.top + 1) / double(box.right - box.left + 1);
}

TEST(BirdSheets, AreTwentyFourBitPicturesOfTheGridsSize) {
  for (int species = 1; species <= kSpecies; ++species) {
    std::optional<Picture> sheet = BuiltPicture(SheetFile(species));
    if (!sheet) {
      ADD_FAILURE() << "species " << species << ": " << SheetFile(species) << " cannot be read";
      continue;
    }
    EXPECT_EQ(sheet->bitsPerPixel, 24) << "species " << species;
    EXPECT_EQ(sheet->width, kSheetWidth) << "species " << species;
    EXPECT_EQ(sheet->height, kSheetHeight) << "species " << species;
  }
}

// The game ANDs the mask and ORs the image: a grey mask pixel or a colour
// outside the mask smears the landscape, and a masked pixel left black (or
// a mask out of line with its image) punches a hole in the bird. The
// smallest birds, quail, cover a little over a twelfth of their cell.
TEST(BirdSheets, EveryBirdIsACleanCutOutOfSensibleSize) {
  ForEachSheet([](const std::string& species, const Picture& sheet) {
    for (Cell cell : BirdCells()) {
      SCOPED_TRACE(species + " " + cell.Name());
      Pixels image = ImageOf(sheet, cell), mask = MaskOf(sheet, cell);
      int greys = 0, mismatches = 0;
      for (size_t i = 0; i < mask.size(); ++i) {
        greys += mask[i] != kBlack && mask[i] != kWhite;
        mismatches += (mask[i] == kBlack) != (image[i] != kBlack);
      }
      EXPECT_EQ(greys, 0);
      EXPECT_EQ(mismatches, 0);
      double share = double(Covered(mask)) / double(mask.size());
      EXPECT_GE(share, 0.07);
      EXPECT_LE(share, 0.70);
    }
  });
}

// The game scales the sheet by fractions and rounds, so a bird touching its
// cell's edge would leave a sliver in its neighbour's cell.
TEST(BirdSheets, BirdsKeepClearOfTheirCellsEdges) {
  ForEachSheet([](const std::string& species, const Picture& sheet) {
    for (Cell cell : BirdCells()) {
      Pixels mask = MaskOf(sheet, cell);
      const std::string where = species + " " + cell.Name();
      for (int i = 0; i < kCell; ++i) {
        ASSERT_EQ(mask[i], kWhite) << where << " top edge";
        ASSERT_EQ(mask[(kCell - 1) * kCell + i], kWhite) << where << " bottom edge";
        ASSERT_EQ(mask[i * kCell], kWhite) << where << " left edge";
        ASSERT_EQ(mask[i * kCell + kCell - 1], kWhite) << where << " right edge";
      }
    }
  });
}

// A shot counts only in the cell's upper-left corner, which the game keeps
// at 40x40 however large it shows the cell: aiming at a bird's middle must
// hit even in the largest cells.
TEST(BirdSheets, ABirdsMiddleLiesInItsHitBoxAtEverySize) {
  const double largest = double(kLargestCell) / kCell;
  ForEachSheet([largest](const std::string& species, const Picture& sheet) {
    for (Cell cell : BirdCells()) {
      Pixels mask = MaskOf(sheet, cell);
      double sumX = 0, sumY = 0;
      for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
          if (mask[y * kCell + x] != kBlack) continue;
          sumX += x, sumY += y;
        }
      }
      double covered = Covered(mask);
      EXPECT_LT(sumX / covered * largest, kHitBox) << species << " " << cell.Name();
      EXPECT_LT(sumY / covered * largest, kHitBox) << species << " " << cell.Name();
    }
  });
}

// A shot at the bird's body must hit at every size, so the body (what stays
// put through the wing beat or the tumble, less its thin edges) has its
// middle in the hit box even in the largest cells, and lies wholly in it
// in the smallest. Wings and a long tail may reach beyond.
TEST(BirdSheets, ABirdsBodyLiesInItsHitBox) {
  constexpr int kBodyDepth = 2;
  const double largest = double(kLargestCell) / kCell;
  const double smallest = double(kSmallestCell) / kCell;
  ForEachSheet([&](const std::string& species, const Picture& sheet) {
    for (Cell row : BirdRows()) {
      SCOPED_TRACE(species + " " + row.Name());
      std::vector<Shape> frames;
      for (Cell cell : FramesOf(row)) frames.push_back(CellOf(sheet, kCell, cell).bird);
      Extent body = ExtentOf(Inside(CoveredByAll(frames), kBodyDepth));
      ASSERT_GT(body.count, 0);
      EXPECT_LT(body.middleX * largest, kHitBox);
      EXPECT_LT(body.middleY * largest, kHitBox);
      EXPECT_LT((body.right + 1) * smallest, kHitBox);
      EXPECT_LT((body.bottom + 1) * smallest, kHitBox);
    }
  });
}

TEST(BirdSheets, CellsRightOfTheFallAreEmpty) {
  ForEachSheet([](const std::string& species, const Picture& sheet) {
    for (Cell cell : UnusedCells()) {
      SCOPED_TRACE(species + " " + cell.Name());
      EXPECT_EQ(ImageOf(sheet, cell), Pixels(kCell * kCell, kBlack));
      EXPECT_EQ(MaskOf(sheet, cell), Pixels(kCell * kCell, kWhite));
    }
  });
}

// The bird flying right has the left-flying bird's shape turned over (each
// is placed on its own towards the hit box at the left, so the turned shape
// may lie apart), but is painted in the same light rather than copied in
// mirror.
TEST(BirdSheets, FlyingRightMirrorsFlyingLeft) {
  ForEachSheet([](const std::string& species, const Picture& sheet) {
    for (Cell cell : BirdCells()) {
      if (cell.flyingRight) continue;
      SCOPED_TRACE(species + " " + cell.Name());
      Cell right = cell.Facing(true);
      EXPECT_GE(BestOverlap(Mirrored(MaskOf(sheet, cell)), MaskOf(sheet, right)), 0.9);
      EXPECT_NE(Mirrored(ImageOf(sheet, cell)), ImageOf(sheet, right));
      EXPECT_NE(ImageOf(sheet, cell), ImageOf(sheet, right));
    }
  });
}

// The animation loops, so the last frame must differ from the first too.
TEST(BirdSheets, NeighbouringFramesDiffer) {
  ForEachSheet([](const std::string& species, const Picture& sheet) {
    for (Cell cell : BirdCells()) {
      Cell next = cell.Frame((cell.frame + 1) % FramesInRow(cell.row));
      EXPECT_NE(MaskOf(sheet, cell), MaskOf(sheet, next))
          << species << " " << cell.Name() << " and frame " << next.frame;
    }
  });
}

// Rows 0, 1 and 2 climb steeply, medium and shallowly: a steeper bird's
// outline stands taller for its width.
TEST(BirdSheets, ClimbsGoFromSteepToShallow) {
  ForEachSheet([](const std::string& species, const Picture& sheet) {
    for (int plumage = 0; plumage < 2; ++plumage) {
      for (bool right : {false, true}) {
        double steepness[kClimbRows] = {};
        for (int row = 0; row < kClimbRows; ++row)
          for (int frame = 0; frame < kWingFrames; ++frame)
            steepness[row] +=
                Steepness(MaskOf(sheet, Cell{plumage, row, right, frame})) / kWingFrames;
        SCOPED_TRACE(species + " plumage " + std::to_string(plumage) +
                     (right ? " right" : " left"));
        EXPECT_GT(steepness[0], steepness[1]);
        EXPECT_GT(steepness[1], steepness[2]);
      }
    }
  });
}

TEST(BirdSheets, ThePlumagesDiffer) {
  ForEachSheet([](const std::string& species, const Picture& sheet) {
    for (Cell cell : BirdCells()) {
      if (cell.plumage != 0) continue;
      EXPECT_NE(ImageOf(sheet, cell), ImageOf(sheet, cell.Plumage(1)))
          << species << " " << cell.Name();
    }
  });
}

TEST(BirdSheets, EachSpeciesLooksItsOwn) {
  std::vector<std::pair<std::string, Pixels>> birds;
  ForEachSheet([&birds](const std::string& species, const Picture& sheet) {
    Pixels bird = ImageOf(sheet, Cell{});
    for (const auto& [other, otherBird] : birds)
      EXPECT_NE(bird, otherBird) << species << " and " << other;
    birds.emplace_back(species, bird);
  });
}

}  // namespace
