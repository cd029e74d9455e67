// The hunter-and-dog sheets art/hs01.bmp .. hs04.bmp, one per kennel dog.
// Each holds the hunter seen from above (eight facings down, eight walk
// frames across, the images above their masks), the dog the same way to
// their right, and along the bottom the dog's five status pictures for the
// hunting panel. Everything else is black.
#include <functional>
#include <numbers>
#include <string>

#include "Canvas.h"
#include "ContentFiles.h"
#include "ContentGroups.h"
#include "DogStatusPictures.h"
#include "RimmedSprites.h"
#include "scenery/dogs/DogFromAbove.h"
#include "scenery/hunter/HunterFromAbove.h"
#include "state/SheetLayout.h"

namespace {

constexpr int kFrames = 8;
constexpr int kFacings = 8;
constexpr int kStatusTop = sheet::kStatusPicturesTop;
constexpr int kSheetWidth = sheet::kDogSheetLeft + kFrames * sheet::kDogSize;  // 784
constexpr int kSheetHeight = kStatusTop + sheet::kStatusPictureHeight;         // 896
constexpr double kRimDarkness = 0.8;

// A block of sprite cells: cell (frame, facing) has its image at
// (left + frame * cell, facing * cell) and its mask `maskTop` lower.
struct SpriteBlock {
  int left = 0;
  int cell = 0;
  int maskTop = 0;
};

constexpr SpriteBlock kHunterBlock{0, sheet::kHunterSize, sheet::kHunterMaskOffset};
constexpr SpriteBlock kDogBlock{sheet::kDogSheetLeft, sheet::kDogSize, sheet::kDogMaskOffset};

// Paints one figure centred on the spot, turned by the angle, at the phase
// (0..1) of its stride.
using FigurePainter = std::function<void(cairo_t*, Spot, double, double)>;

void StampBlock(Canvas& sheet, SpriteBlock block, const FigurePainter& paint) {
  for (int facing = 0; facing < kFacings; ++facing) {
    for (int frame = 0; frame < kFrames; ++frame) {
      Image cell = PaintSpriteCell(block.cell, block.cell, [&](cairo_t* cr) {
        // Facing 0 is north, and each next facing 45 degrees clockwise.
        paint(cr, Spot{block.cell / 2.0, block.cell / 2.0}, facing * std::numbers::pi / 4,
              double(frame) / kFrames);
      });
      AddDarkRim(cell.get(), kRimDarkness);
      int x = block.left + frame * block.cell, y = facing * block.cell;
      StampRimmedSprite(sheet.surface, cell.get(), x, y, x, y + block.maskTop);
    }
  }
}

void CopyHunterBlock(Canvas& sheet, Canvas& hunter) {
  cairo_surface_flush(hunter.surface);
  cairo_save(sheet.cr);
  cairo_set_source_surface(sheet.cr, hunter.surface, 0, 0);
  cairo_rectangle(sheet.cr, 0, 0, hunter.width, hunter.height);
  cairo_fill(sheet.cr);
  cairo_restore(sheet.cr);
}

bool MakeSheet(const std::filesystem::path& outputDir, int dog, Canvas& hunter) {
  Canvas sheet(kSheetWidth, kSheetHeight);
  cairo_set_source_rgb(sheet.cr, 0, 0, 0);
  cairo_paint(sheet.cr);
  CopyHunterBlock(sheet, hunter);
  StampBlock(sheet, kDogBlock, [dog](cairo_t* cr, Spot centre, double angle, double phase) {
    PaintDogFromAbove(cr, centre, angle, dog, phase);
  });
  PaintDogStatusPictures(sheet, dog, kStatusTop);
  std::string name = "hs0" + std::to_string(dog) + ".bmp";
  return SaveBmp(sheet, ArtFile(outputDir, name.c_str()));
}

}  // namespace

bool MakeHunterSheets(const std::filesystem::path& outputDir) {
  // The hunter is the same on every sheet: paint him once.
  Canvas hunter(kFrames * kHunterBlock.cell, kHunterBlock.maskTop * 2);
  StampBlock(hunter, kHunterBlock, PaintHunterFromAbove);
  bool made = true;
  for (int dog = 1; dog <= 4; ++dog) made = MakeSheet(outputDir, dog, hunter) && made;
  return made;
}
