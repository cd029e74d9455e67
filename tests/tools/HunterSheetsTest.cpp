// The hunter-and-dog sheets art/hs01.bmp .. hs04.bmp as the content generator
// writes them: sprite cells that the game's mask-and-image drawing cuts out
// cleanly, walk cycles that move, facings that are drawn rather than
// mirrored, one hunter shared by all four sheets, and each dog's status
// pictures along the bottom.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "state/SheetLayout.h"
#include "support/HeadlessTest.h"

namespace {

constexpr int kSheetWidth = 784;
constexpr int kSheetHeight = 896;
constexpr int kFrames = 8;
constexpr int kFacings = 8;
constexpr int kEast = 2;
constexpr int kWest = 6;
constexpr int kStatusTop = sheet::kStatusPicturesTop;
constexpr int kStatusWidth = sheet::kStatusPictureWidth;
constexpr int kStatusHeight = sheet::kStatusPictureHeight;
constexpr int kStatusPictures = 5;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;

// A block of sprite cells: cell (frame, facing) has its image at
// (left + frame * size, facing * size) and its mask `maskTop` lower; the
// mask covers between `fewest` and `most` of the cell.
struct Block {
  const char* name;
  int left;
  int size;
  int maskTop;
  double fewest;
  double most;
};

constexpr Block kHunter{"hunter", 0, sheet::kHunterSize, sheet::kHunterMaskOffset, 0.10, 0.60};
constexpr Block kDog{"dog", sheet::kDogSheetLeft, sheet::kDogSize, sheet::kDogMaskOffset, 0.08,
                     0.60};
constexpr Block kBlocks[] = {kHunter, kDog};

struct SurfaceRelease {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Picture = std::unique_ptr<SDL_Surface, SurfaceRelease>;

Picture LoadSheet(int dog) {
  std::filesystem::path file = BuildDirectory() / "art" / ("hs0" + std::to_string(dog) + ".bmp");
  Picture loaded(SDL_LoadBMP(file.string().c_str()));
  if (!loaded) return nullptr;
  return Picture(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

uint32_t Colour(const SDL_Surface* sheet, int x, int y) {
  const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(sheet->pixels) +
                                                      y * sheet->pitch);
  return row[x] & 0xFFFFFFu;
}

// The colours of a rectangle of the sheet, row by row.
std::vector<uint32_t> Area(const SDL_Surface* sheet, int left, int top, int width, int height) {
  std::vector<uint32_t> area;
  for (int y = top; y < top + height; ++y)
    for (int x = left; x < left + width; ++x) area.push_back(Colour(sheet, x, y));
  return area;
}

std::vector<uint32_t> CellImage(const SDL_Surface* sheet, Block block, int frame, int facing) {
  return Area(sheet, block.left + frame * block.size, facing * block.size, block.size, block.size);
}

std::vector<uint32_t> CellMask(const SDL_Surface* sheet, Block block, int frame, int facing) {
  return Area(sheet, block.left + frame * block.size, facing * block.size + block.maskTop,
              block.size, block.size);
}

std::vector<uint32_t> MirroredLeftToRight(const std::vector<uint32_t>& cell, int size) {
  std::vector<uint32_t> mirrored(cell.size());
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) mirrored[y * size + x] = cell[y * size + (size - 1 - x)];
  return mirrored;
}

std::string CellName(Block block, int frame, int facing) {
  return std::string(block.name) + " frame " + std::to_string(frame) + " facing " +
         std::to_string(facing);
}

class HunterSheetTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    sheet = LoadSheet(GetParam());
    ASSERT_TRUE(sheet) << SDL_GetError();
  }

  Picture sheet;
};

TEST_P(HunterSheetTest, HoldsBothBlocksAndTheStatusRow) {
  EXPECT_EQ(sheet->w, kSheetWidth);
  EXPECT_EQ(sheet->h, kSheetHeight);
}

// The game ANDs the mask and ORs the image: a stray grey mask pixel or a
// coloured image pixel outside the mask would smear the ground.
TEST_P(HunterSheetTest, EveryCellIsACleanCutOutOfSensibleSize) {
  for (Block block : kBlocks) {
    for (int facing = 0; facing < kFacings; ++facing) {
      for (int frame = 0; frame < kFrames; ++frame) {
        SCOPED_TRACE(CellName(block, frame, facing));
        std::vector<uint32_t> image = CellImage(sheet.get(), block, frame, facing);
        std::vector<uint32_t> mask = CellMask(sheet.get(), block, frame, facing);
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
}

TEST_P(HunterSheetTest, NeighbouringWalkFramesDiffer) {
  for (Block block : kBlocks) {
    for (int facing = 0; facing < kFacings; ++facing) {
      for (int frame = 0; frame < kFrames; ++frame) {
        int next = (frame + 1) % kFrames;
        EXPECT_NE(CellMask(sheet.get(), block, frame, facing),
                  CellMask(sheet.get(), block, next, facing))
            << CellName(block, frame, facing) << " and frame " << next;
      }
    }
  }
}

// Each facing is a view of its own, lit from the same side, so east is
// neither west as it is nor west flipped over.
TEST_P(HunterSheetTest, EastIsDrawnAndNotTakenFromWest) {
  for (Block block : kBlocks) {
    for (int frame = 0; frame < kFrames; ++frame) {
      SCOPED_TRACE(CellName(block, frame, kEast));
      std::vector<uint32_t> east = CellImage(sheet.get(), block, frame, kEast);
      std::vector<uint32_t> west = CellImage(sheet.get(), block, frame, kWest);
      EXPECT_NE(east, west);
      EXPECT_NE(east, MirroredLeftToRight(west, block.size));
    }
  }
}

// The status box on the panel is black around the picture, so each picture
// must be an opaque scene of its own, not a dark or empty area.
TEST_P(HunterSheetTest, StatusPicturesAreFiveDifferentScenes) {
  std::vector<std::vector<uint32_t>> pictures;
  for (int which = 0; which < kStatusPictures; ++which) {
    SCOPED_TRACE("status picture " + std::to_string(which));
    std::vector<uint32_t> picture =
        Area(sheet.get(), which * kStatusWidth, kStatusTop, kStatusWidth, kStatusHeight);
    int black = 0;
    double brightness = 0;
    for (uint32_t colour : picture) {
      if (colour == kBlack) ++black;
      brightness += (((colour >> 16u) & 0xFFu) + ((colour >> 8u) & 0xFFu) + (colour & 0xFFu)) / 3.0;
    }
    EXPECT_LT(black, int(picture.size()) / 20);
    EXPECT_GT(brightness / double(picture.size()), 40.0);
    for (const std::vector<uint32_t>& earlier : pictures) EXPECT_NE(picture, earlier);
    pictures.push_back(picture);
  }
}

TEST_P(HunterSheetTest, EverythingOutsideCellsAndPicturesIsBlack) {
  struct Gap {
    int left, top, width, height;
  };
  const Gap gaps[] = {
      // Below the dog's masks, and right of the status pictures.
      {kDog.left, 2 * kDog.maskTop, kSheetWidth - kDog.left, kStatusTop - 2 * kDog.maskTop},
      {kStatusPictures * kStatusWidth, kStatusTop, kSheetWidth - kStatusPictures * kStatusWidth,
       kStatusHeight},
  };
  for (const Gap& gap : gaps) {
    for (uint32_t colour : Area(sheet.get(), gap.left, gap.top, gap.width, gap.height))
      ASSERT_EQ(colour, kBlack) << "in the gap at " << gap.left << ", " << gap.top;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKennelDog, HunterSheetTest, ::testing::Values(1, 2, 3, 4));

// The hunter is the same whichever dog he takes; each dog looks its own.
TEST(HunterSheets, ShareTheHunterAndDifferInTheDog) {
  Picture sheets[4];
  for (int dog = 1; dog <= 4; ++dog) {
    sheets[dog - 1] = LoadSheet(dog);
    ASSERT_TRUE(sheets[dog - 1]) << SDL_GetError();
  }
  auto hunterBlock = [](const SDL_Surface* sheet) {
    return Area(sheet, kHunter.left, 0, kFrames * kHunter.size, 2 * kHunter.maskTop);
  };
  auto dogBlock = [](const SDL_Surface* sheet) {
    return Area(sheet, kDog.left, 0, kFrames * kDog.size, 2 * kDog.maskTop);
  };
  for (int one = 0; one < 4; ++one) {
    for (int other = one + 1; other < 4; ++other) {
      SCOPED_TRACE("sheets of dogs " + std::to_string(one + 1) + " and " +
                   std::to_string(other + 1));
      EXPECT_EQ(hunterBlock(sheets[one].get()), hunterBlock(sheets[other].get()));
      EXPECT_NE(dogBlock(sheets[one].get()), dogBlock(sheets[other].get()));
    }
  }
}

}  // namespace
