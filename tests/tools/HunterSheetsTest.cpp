// The hunter-and-dog sheets art/hs01.bmp .. hs04.bmp as the content generator
// writes them: sprite cells that the game's mask-and-image drawing cuts out
// cleanly, walk cycles that move, facings that are drawn rather than
// mirrored, one hunter shared by all four sheets, and each dog's status
// pictures along the bottom.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "state/SheetLayout.h"
#include "support/Pictures.h"
#include "tools/SpriteCells.h"

namespace {

constexpr int kDogs = 4;
constexpr int kSheetWidth = 784;
constexpr int kSheetHeight = 896;
constexpr int kEast = 2;
constexpr int kWest = 6;
constexpr int kStatusTop = sheet::kStatusPicturesTop;
constexpr int kStatusWidth = sheet::kStatusPictureWidth;
constexpr int kStatusHeight = sheet::kStatusPictureHeight;
constexpr int kStatusPictures = 5;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;

// A block of sprite cells whose masks cover between `fewest` and `most` of
// each cell.
struct Block {
  SpriteBlock cells;
  double fewest;
  double most;
};

constexpr Block kHunter{kHunterCells, 0.10, 0.60};
constexpr Block kDog{kDogCells, 0.08, 0.60};
constexpr Block kBlocks[] = {kHunter, kDog};

std::string SheetFile(int dog) {
  return "art/hs0" + std::to_string(dog) + ".bmp";
}

// One sheet per kennel dog.
std::vector<BuiltFile> Sheets() {
  std::vector<BuiltFile> sheets;
  for (int dog = 1; dog <= kDogs; ++dog)
    sheets.push_back({"dog " + std::to_string(dog) + "'s sheet", SheetFile(dog)});
  return sheets;
}

// Runs `check(name, sheet)` on every dog's sheet of the right size.
template <typename Check>
void ForEachSheet(Check check) {
  ForEachBuiltPicture(Sheets(), kSheetWidth, kSheetHeight, check);
}

std::vector<uint32_t> MirroredLeftToRight(const std::vector<uint32_t>& cell, int size) {
  std::vector<uint32_t> mirrored(cell.size());
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) mirrored[y * size + x] = cell[y * size + (size - 1 - x)];
  return mirrored;
}

std::string CellName(SpriteBlock block, int frame, int facing) {
  return std::string(block.name) + " frame " + std::to_string(frame) + " facing " +
         std::to_string(facing);
}

TEST(HunterSheets, HoldBothBlocksAndTheStatusRow) {
  for (int dog = 1; dog <= kDogs; ++dog) {
    std::optional<Picture> sheet = BuiltPicture(SheetFile(dog));
    if (!sheet) {
      ADD_FAILURE() << SheetFile(dog) << " cannot be read";
      continue;
    }
    EXPECT_EQ(sheet->width, kSheetWidth) << "dog " << dog;
    EXPECT_EQ(sheet->height, kSheetHeight) << "dog " << dog;
  }
}

// The game ANDs the mask and ORs the image: a stray grey mask pixel or a
// coloured image pixel outside the mask would smear the ground.
TEST(HunterSheets, EveryCellIsACleanCutOutOfSensibleSize) {
  ForEachSheet([](const std::string& name, const Picture& sheet) {
    for (Block block : kBlocks) {
      for (int facing = 0; facing < kFacings; ++facing) {
        for (int frame = 0; frame < kWalkFrames; ++frame) {
          SCOPED_TRACE(name + ", " + CellName(block.cells, frame, facing));
          std::vector<uint32_t> image = CellImage(sheet, block.cells, frame, facing);
          std::vector<uint32_t> mask = CellMask(sheet, block.cells, frame, facing);
          int covered = 0, strays = 0, greys = 0;
          for (size_t i = 0; i < mask.size(); ++i) {
            if (mask[i] != kBlack && mask[i] != kWhite) ++greys;
            if (mask[i] == kBlack) ++covered;
            if (mask[i] != kBlack && image[i] != kBlack) ++strays;
          }
          EXPECT_EQ(greys, 0);
          EXPECT_EQ(strays, 0);
          double share = double(covered) / double(mask.size());
          EXPECT_GE(share, block.fewest);
          EXPECT_LE(share, block.most);
        }
      }
    }
  });
}

TEST(HunterSheets, NeighbouringWalkFramesDiffer) {
  ForEachSheet([](const std::string& name, const Picture& sheet) {
    for (Block block : kBlocks) {
      for (int facing = 0; facing < kFacings; ++facing) {
        for (int frame = 0; frame < kWalkFrames; ++frame) {
          int next = (frame + 1) % kWalkFrames;
          EXPECT_NE(CellMask(sheet, block.cells, frame, facing),
                    CellMask(sheet, block.cells, next, facing))
              << name << ", " << CellName(block.cells, frame, facing) << " and frame " << next;
        }
      }
    }
  });
}

// Each facing is a view of its own, lit from the same side, so east is
// neither west as it is nor west flipped over.
TEST(HunterSheets, EastIsDrawnAndNotTakenFromWest) {
  ForEachSheet([](const std::string& name, const Picture& sheet) {
    for (Block block : kBlocks) {
      for (int frame = 0; frame < kWalkFrames; ++frame) {
        SCOPED_TRACE(name + ", " + CellName(block.cells, frame, kEast));
        std::vector<uint32_t> east = CellImage(sheet, block.cells, frame, kEast);
        std::vector<uint32_t> west = CellImage(sheet, block.cells, frame, kWest);
        EXPECT_NE(east, west);
        EXPECT_NE(east, MirroredLeftToRight(west, block.cells.size));
      }
    }
  });
}

// The status box on the panel is black around the picture, so each picture
// must be an opaque scene of its own, not a dark or empty area.
TEST(HunterSheets, StatusPicturesAreFiveDifferentScenes) {
  ForEachSheet([](const std::string& name, const Picture& sheet) {
    std::vector<std::vector<uint32_t>> pictures;
    for (int which = 0; which < kStatusPictures; ++which) {
      SCOPED_TRACE(name + ", status picture " + std::to_string(which));
      std::vector<uint32_t> picture =
          sheet.Area(which * kStatusWidth, kStatusTop, kStatusWidth, kStatusHeight);
      int black = 0;
      double brightness = 0;
      for (uint32_t colour : picture) {
        if (colour == kBlack) ++black;
        brightness +=
            (((colour >> 16u) & 0xFFu) + ((colour >> 8u) & 0xFFu) + (colour & 0xFFu)) / 3.0;
      }
      EXPECT_LT(black, int(picture.size()) / 20);
      EXPECT_GT(brightness / double(picture.size()), 40.0);
      for (const std::vector<uint32_t>& earlier : pictures) EXPECT_NE(picture, earlier);
      pictures.push_back(picture);
    }
  });
}

TEST(HunterSheets, EverythingOutsideCellsAndPicturesIsBlack) {
  struct Gap {
    int left, top, width, height;
  };
  const Gap gaps[] = {
      // Below the dog's masks, and right of the status pictures.
      {kDogCells.left, 2 * kDogCells.maskTop, kSheetWidth - kDogCells.left,
       kStatusTop - 2 * kDogCells.maskTop},
      {kStatusPictures * kStatusWidth, kStatusTop, kSheetWidth - kStatusPictures * kStatusWidth,
       kStatusHeight},
  };
  ForEachSheet([&gaps](const std::string& name, const Picture& sheet) {
    for (const Gap& gap : gaps) {
      for (uint32_t colour : sheet.Area(gap.left, gap.top, gap.width, gap.height))
        ASSERT_EQ(colour, kBlack) << name << ", in the gap at " << gap.left << ", " << gap.top;
    }
  });
}

// The hunter is the same whichever dog he takes; each dog looks its own.
TEST(HunterSheets, ShareTheHunterAndDifferInTheDog) {
  struct Blocks {
    std::string name;
    std::vector<uint32_t> hunter;
    std::vector<uint32_t> dog;
  };
  std::vector<Blocks> seen;
  ForEachSheet([&seen](const std::string& name, const Picture& sheet) {
    Blocks blocks{
        name,
        sheet.Area(kHunterCells.left, 0, kWalkFrames * kHunterCells.size, 2 * kHunterCells.maskTop),
        sheet.Area(kDogCells.left, 0, kWalkFrames * kDogCells.size, 2 * kDogCells.maskTop)};
    for (const Blocks& earlier : seen) {
      SCOPED_TRACE(earlier.name + " and " + name);
      EXPECT_EQ(blocks.hunter, earlier.hunter);
      EXPECT_NE(blocks.dog, earlier.dog);
    }
    seen.push_back(std::move(blocks));
  });
}

}  // namespace
