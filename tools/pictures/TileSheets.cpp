// The tile sheets of the three hunting areas, art/ts01.bmp to ts03.bmp:
// ground tiles for every terrain, shape, corner colouring and look, then the
// ten cover sprites with their masks, laid out as AreaTerrain.h says.
#include "Blur.h"
#include "Canvas.h"
#include "ContentFiles.h"
#include "ContentGroups.h"
#include "Pixels.h"
#include "SpriteCutout.h"
#include "TileAreas.h"

namespace {

using CoverPainter = void (*)(terrain::CoverSprite, cairo_t*, cairo_t*);

struct AreaSheet {
  const char* file;
  AreaGround (*makeGround)();
  CoverPainter paintCover;
};

// A cast shadow softens a little before it is stippled.
constexpr int kShadowBlur = 3;

void PaintCoverSprite(Canvas& sheet, CoverPainter paint, int sprite) {
  Image body(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, terrain::kCoverSize, terrain::kCoverSize));
  Image shadow(
      cairo_image_surface_create(CAIRO_FORMAT_A8, terrain::kCoverSize, terrain::kCoverSize));
  cairo_t* bodyCr = cairo_create(body.get());
  cairo_t* shadowCr = cairo_create(shadow.get());
  paint(static_cast<terrain::CoverSprite>(sprite), bodyCr, shadowCr);
  cairo_destroy(bodyCr);
  cairo_destroy(shadowCr);
  BlurImage(shadow.get(), kShadowBlur);
  CutOutSprite(sheet.surface, body.get(), shadow.get(), SpriteShadowStyle{},
               terrain::kCoverSize * (sprite - 1), terrain::kCoverImageTop, terrain::kCoverMaskTop);
}

bool MakeSheet(const std::filesystem::path& outputDir, const AreaSheet& area) {
  Canvas sheet(terrain::kSheetWidth, terrain::kSheetHeight);
  cairo_set_source_rgb(sheet.cr, 0, 0, 0);
  cairo_paint(sheet.cr);
  // The strip right of the last sprite is unused: black image, white mask.
  cairo_set_source_rgb(sheet.cr, 1, 1, 1);
  cairo_rectangle(sheet.cr, 0, terrain::kCoverMaskTop, terrain::kSheetWidth,
                  terrain::kSheetHeight - terrain::kCoverMaskTop);
  cairo_fill(sheet.cr);
  cairo_surface_flush(sheet.surface);
  PaintGroundTiles(sheet, area.makeGround());
  for (int sprite = 1; sprite <= terrain::kCoverSprites; ++sprite)
    PaintCoverSprite(sheet, area.paintCover, sprite);
  return SaveBmp(sheet, ArtFile(outputDir, area.file));
}

}  // namespace

bool MakeTileSheets(const std::filesystem::path& outputDir) {
  const AreaSheet areas[] = {
      {"ts01.bmp", MakeFoothillsGround, PaintFoothillsCover},
      {"ts02.bmp", MakeMountainGround, PaintMountainCover},
      {"ts03.bmp", MakePrairieGround, PaintPrairieCover},
  };
  bool made = true;
  for (const AreaSheet& area : areas) made = MakeSheet(outputDir, area) && made;
  return made;
}
