// The flying bird sheets art/bs1.bmp .. bs10.bmp as the content generator
// writes them: every cell a clean cut-out that the game's mask-and-image
// drawing can scale and show, wing beats and tumbles that move, climbs that
// climb, right-flying birds that mirror the left-flying ones, two plumages
// per species, and empty cells where the game shows nothing.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/HeadlessTest.h"

namespace {

constexpr int kSheetWidth = 1152;
constexpr int kSheetHeight = 1024;
constexpr int kCell = 64;
constexpr int kWingFrames = 9;
constexpr int kFallFrames = 4;
constexpr int kRightHalf = 576;
constexpr int kMaskTop = 512;
constexpr int kRowsPerPlumage = 4;
constexpr int kClimbRows = 3;
constexpr int kFallRow = 3;
// The shot is tested against this square at the cell's top-left corner.
constexpr int kHitBox = 40;
// The game shows a cell 48 to 66 pixels wide, by the covey's distance.
constexpr int kLargestCell = 66;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;

struct SurfaceRelease {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Picture = std::unique_ptr<SDL_Surface, SurfaceRelease>;

std::filesystem::path SheetFile(int species) {
  return BuildDirectory() / "art" / ("bs" + std::to_string(species) + ".bmp");
}

Picture LoadSheet(int species) {
  Picture loaded(SDL_LoadBMP(SheetFile(species).string().c_str()));
  if (!loaded) return nullptr;
  return Picture(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

uint32_t Colour(const SDL_Surface* sheet, int x, int y) {
  const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(sheet->pixels) +
                                                      y * sheet->pitch);
  return row[x] & 0xFFFFFFu;
}

// One cell of the sheet: `row` 0..3 within the plumage's group (three
// climbs, then the fall), `frame` counted within its half.
struct Cell {
  int plumage = 0;
  int row = 0;
  bool flyingRight = false;
  int frame = 0;

  int Left() const { return (flyingRight ? kRightHalf : 0) + frame * kCell; }
  int Top() const { return (plumage * kRowsPerPlumage + row) * kCell; }
  Cell Facing(bool right) const { return Cell{plumage, row, right, frame}; }
  Cell Frame(int other) const { return Cell{plumage, row, flyingRight, other}; }
  Cell Plumage(int other) const { return Cell{other, row, flyingRight, frame}; }
  std::string Name() const {
    return "plumage " + std::to_string(plumage) + " row " + std::to_string(row) +
           (flyingRight ? " right" : " left") + " frame " + std::to_string(frame);
  }
};

int FramesInRow(int row) {
  return row == kFallRow ? kFallFrames : kWingFrames;
}

// Every cell that holds a bird.
std::vector<Cell> BirdCells() {
  std::vector<Cell> cells;
  for (int plumage = 0; plumage < 2; ++plumage)
    for (int row = 0; row < kRowsPerPlumage; ++row)
      for (bool right : {false, true})
        for (int frame = 0; frame < FramesInRow(row); ++frame)
          cells.push_back(Cell{plumage, row, right, frame});
  return cells;
}

// The cells right of the four falling frames, which the game never shows.
std::vector<Cell> UnusedCells() {
  std::vector<Cell> cells;
  for (int plumage = 0; plumage < 2; ++plumage)
    for (bool right : {false, true})
      for (int frame = kFallFrames; frame < kWingFrames; ++frame)
        cells.push_back(Cell{plumage, kFallRow, right, frame});
  return cells;
}

// A cell's colours row by row.
using Pixels = std::vector<uint32_t>;

Pixels Area(const SDL_Surface* sheet, int left, int top) {
  Pixels area;
  for (int y = top; y < top + kCell; ++y)
    for (int x = left; x < left + kCell; ++x) area.push_back(Colour(sheet, x, y));
  return area;
}

Pixels ImageOf(const SDL_Surface* sheet, Cell cell) {
  return Area(sheet, cell.Left(), cell.Top());
}
Pixels MaskOf(const SDL_Surface* sheet, Cell cell) {
  return Area(sheet, cell.Left(), cell.Top() + kMaskTop);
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

// The overlap of the two masks' birds where the first, moved a little,
// fits the second best.
double BestOverlap(const Pixels& mask, const Pixels& with) {
  constexpr int kSideways = 12, kUpOrDown = 2;
  double best = 0;
  for (int right = -kSideways; right <= kSideways; ++right)
    for (int down = -kUpOrDown; down <= kUpOrDown; ++down)
      best = std::max(best, Overlap(Moved(mask, right, down), with));
  return best;
}

// Height over width of the bird's bounding box.
double Steepness(const Pixels& mask) {
  int left = kCell, right = -1, top = kCell, bottom = -1;
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) {
      if (mask[y * kCell + x] != kBlack) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  return right < left ? 0 : double(bottom - top + 1) / double(right - left + 1);
}

class BirdSheetTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    sheet = LoadSheet(GetParam());
    ASSERT_TRUE(sheet) << SDL_GetError();
  }

  Pixels Image(Cell cell) const { return ImageOf(sheet.get(), cell); }
  Pixels Mask(Cell cell) const { return MaskOf(sheet.get(), cell); }

  Picture sheet;
};

TEST_P(BirdSheetTest, IsATwentyFourBitPictureOfTheGridsSize) {
  Picture file(SDL_LoadBMP(SheetFile(GetParam()).string().c_str()));
  ASSERT_TRUE(file) << SDL_GetError();
  EXPECT_EQ(file->format->BitsPerPixel, 24);
  EXPECT_EQ(sheet->w, kSheetWidth);
  EXPECT_EQ(sheet->h, kSheetHeight);
}

// The game ANDs the mask and ORs the image: a grey mask pixel or a colour
// outside the mask smears the landscape, and a masked pixel left black (or
// a mask out of line with its image) punches a hole in the bird.
TEST_P(BirdSheetTest, EveryBirdIsACleanCutOutOfSensibleSize) {
  for (Cell cell : BirdCells()) {
    SCOPED_TRACE(cell.Name());
    Pixels image = Image(cell), mask = Mask(cell);
    int greys = 0, mismatches = 0;
    for (size_t i = 0; i < mask.size(); ++i) {
      greys += mask[i] != kBlack && mask[i] != kWhite;
      mismatches += (mask[i] == kBlack) != (image[i] != kBlack);
    }
    EXPECT_EQ(greys, 0);
    EXPECT_EQ(mismatches, 0);
    double share = double(Covered(mask)) / double(mask.size());
    EXPECT_GE(share, 0.10);
    EXPECT_LE(share, 0.70);
  }
}

// The game scales the sheet by fractions and rounds, so a bird touching its
// cell's edge would leave a sliver in its neighbour's cell.
TEST_P(BirdSheetTest, BirdsKeepClearOfTheirCellsEdges) {
  for (Cell cell : BirdCells()) {
    Pixels mask = Mask(cell);
    for (int i = 0; i < kCell; ++i) {
      ASSERT_EQ(mask[i], kWhite) << cell.Name() << " top edge";
      ASSERT_EQ(mask[(kCell - 1) * kCell + i], kWhite) << cell.Name() << " bottom edge";
      ASSERT_EQ(mask[i * kCell], kWhite) << cell.Name() << " left edge";
      ASSERT_EQ(mask[i * kCell + kCell - 1], kWhite) << cell.Name() << " right edge";
    }
  }
}

// A shot counts only in the cell's upper-left corner, which the game keeps
// at 40x40 however large it shows the cell: aiming at a bird's middle must
// hit even in the largest cells.
TEST_P(BirdSheetTest, ABirdsMiddleLiesInItsHitBoxAtEverySize) {
  const double largest = double(kLargestCell) / kCell;
  for (Cell cell : BirdCells()) {
    Pixels mask = Mask(cell);
    double sumX = 0, sumY = 0;
    for (int y = 0; y < kCell; ++y) {
      for (int x = 0; x < kCell; ++x) {
        if (mask[y * kCell + x] != kBlack) continue;
        sumX += x, sumY += y;
      }
    }
    double covered = Covered(mask);
    EXPECT_LT(sumX / covered * largest, kHitBox) << cell.Name();
    EXPECT_LT(sumY / covered * largest, kHitBox) << cell.Name();
  }
}

TEST_P(BirdSheetTest, CellsRightOfTheFallAreEmpty) {
  for (Cell cell : UnusedCells()) {
    SCOPED_TRACE(cell.Name());
    EXPECT_EQ(Image(cell), Pixels(kCell * kCell, kBlack));
    EXPECT_EQ(Mask(cell), Pixels(kCell * kCell, kWhite));
  }
}

// The bird flying right has the left-flying bird's shape turned over (both
// sit towards the hit box at the left, so the turned shape may lie apart),
// but is painted in the same light rather than copied in mirror.
TEST_P(BirdSheetTest, FlyingRightMirrorsFlyingLeft) {
  for (Cell cell : BirdCells()) {
    if (cell.flyingRight) continue;
    SCOPED_TRACE(cell.Name());
    Cell right = cell.Facing(true);
    EXPECT_GE(BestOverlap(Mirrored(Mask(cell)), Mask(right)), 0.9);
    EXPECT_NE(Mirrored(Image(cell)), Image(right));
    EXPECT_NE(Image(cell), Image(right));
  }
}

// The animation loops, so the last frame must differ from the first too.
TEST_P(BirdSheetTest, NeighbouringFramesDiffer) {
  for (Cell cell : BirdCells()) {
    Cell next = cell.Frame((cell.frame + 1) % FramesInRow(cell.row));
    EXPECT_NE(Mask(cell), Mask(next)) << cell.Name() << " and frame " << next.frame;
  }
}

// Rows 0, 1 and 2 climb steeply, medium and shallowly: a steeper bird's
// outline stands taller for its width.
TEST_P(BirdSheetTest, ClimbsGoFromSteepToShallow) {
  for (int plumage = 0; plumage < 2; ++plumage) {
    for (bool right : {false, true}) {
      double steepness[kClimbRows] = {};
      for (int row = 0; row < kClimbRows; ++row)
        for (int frame = 0; frame < kWingFrames; ++frame)
          steepness[row] += Steepness(Mask(Cell{plumage, row, right, frame})) / kWingFrames;
      SCOPED_TRACE("plumage " + std::to_string(plumage) + (right ? " right" : " left"));
      EXPECT_GT(steepness[0], steepness[1]);
      EXPECT_GT(steepness[1], steepness[2]);
    }
  }
}

TEST_P(BirdSheetTest, ThePlumagesDiffer) {
  for (Cell cell : BirdCells()) {
    if (cell.plumage != 0) continue;
    EXPECT_NE(Image(cell), Image(cell.Plumage(1))) << cell.Name();
  }
}

INSTANTIATE_TEST_SUITE_P(EverySpecies, BirdSheetTest, ::testing::Range(1, 11));

TEST(BirdSheets, EachSpeciesLooksItsOwn) {
  std::vector<Pixels> birds;
  for (int species = 1; species <= 10; ++species) {
    Picture sheet = LoadSheet(species);
    ASSERT_TRUE(sheet) << "species " << species << ": " << SDL_GetError();
    Pixels bird = ImageOf(sheet.get(), Cell{});
    for (size_t other = 0; other < birds.size(); ++other)
      EXPECT_NE(bird, birds[other]) << "species " << species << " and " << other + 1;
    birds.push_back(bird);
  }
}

}  // namespace
