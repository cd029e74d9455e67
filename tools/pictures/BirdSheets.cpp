// The flying bird sheets art/bs1.bmp .. bs10.bmp, one per species: 64x64
// cells, nine wing frames flying left then nine flying right, for each
// plumage three climbs and a four-frame tumble, the masks 512 pixels below
// their images. Cells the game never shows stay empty (black image, white
// mask).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "BirdSheetPlacing.h"
#include "Canvas.h"
#include "ContentFiles.h"
#include "ContentGroups.h"
#include "Pixels.h"
#include "SpriteCutout.h"
#include "scenery/birds/BirdLooks.h"
#include "scenery/birds/GameBirds.h"

namespace {

constexpr int kSpecies = 10;
constexpr int kPlumages = 2;
constexpr int kCell = 64;
constexpr int kWingFrames = 9;
constexpr int kFallFrames = 4;
constexpr int kHalfWidth = kWingFrames * kCell;
constexpr int kSheetWidth = 2 * kHalfWidth;
constexpr int kMaskTop = 512;
constexpr int kSheetHeight = 2 * kMaskTop;
constexpr int kRowsPerPlumage = 4;
constexpr int kFallRow = 3;
// Rows 0, 1 and 2 of a plumage: steep, medium and shallow climb.
constexpr double kClimbs[] = {1.0, 0.5, 0.15};

// Where one cell's image goes on the sheet; its mask is kMaskTop lower.
struct CellPlace {
  int left = 0;
  int top = 0;
};

CellPlace PlaceOf(int plumage, int row, bool facingRight, int frame) {
  return CellPlace{(facingRight ? kHalfWidth : 0) + frame * kCell,
                   (plumage * kRowsPerPlumage + row) * kCell};
}

// Black image over a white mask: what every cell holds until a bird is cut
// into it, and what the unused cells of the falling rows keep.
void PaintEmptySheet(Canvas& sheet) {
  cairo_set_source_rgb(sheet.cr, 0, 0, 0);
  cairo_paint(sheet.cr);
  cairo_set_source_rgb(sheet.cr, 1, 1, 1);
  cairo_rectangle(sheet.cr, 0, kMaskTop, kSheetWidth, kSheetHeight - kMaskTop);
  cairo_fill(sheet.cr);
  cairo_surface_flush(sheet.surface);
}

// How big the bird is painted: its body's length grows with the seventh
// root of its weight in life. A sage grouse outweighs a quail fourteen
// times; the cube root, as bodies grow, would make it 2.4 quail long and
// the quail a speck at the longest range, where this makes it 1.5 and
// still leaves the sage grouse the bulkiest bird, the pheasant's tail the
// longest, within the cell.
constexpr double kQuailWeight = 180;  // grams
constexpr double kQuailBody = 17;     // pixels
constexpr double kWeightToSize = 1.0 / 7;
// A bird flying right trails its tail towards the cell's left edge, and its
// body must still lie in the hit box there: the long-tailed birds are
// painted no longer than this, bill to tail tip.
constexpr double kLongestBird = 60;

double BodyLength(const BirdPainting& bird) {
  double weight = birds::BirdBuildOf(bird.species, bird.plumage).lifeWeight;
  return kQuailBody * std::pow(weight / kQuailWeight, kWeightToSize);
}

// Each cell is painted on its own transparent square at the same place, so
// the bird painter's cached body fits every frame of a row. The box is as
// wide as the longest bird, so a longer one is painted smaller.
Image PaintCell(BirdPainting bird) {
  Image cell(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kCell, kCell));
  cairo_t* cr = cairo_create(cell.get());
  bird.lifeSize = false;
  bird.bodyLength = BodyLength(bird);
  double margin = (kCell - kLongestBird) / 2;
  PaintGameBird(cr, bird, margin, 0, kLongestBird, kCell);
  cairo_destroy(cr);
  return cell;
}

// A row's frames sample one cycle evenly: a wing beat from wings full up
// through full down and on towards full up again, or one turn of the tumble.
std::vector<Image> PaintRow(BirdPainting bird, int frames) {
  std::vector<Image> row;
  for (int frame = 0; frame < frames; ++frame) {
    bird.wingPhase = double(frame) / frames;
    row.push_back(PaintCell(bird));
  }
  return row;
}

void StampRow(Canvas& sheet, const std::vector<Image>& frames, const BirdPainting& bird, int row) {
  CellShift shift = ShiftTowardsHitBox(frames);
  for (int frame = 0; frame < int(frames.size()); ++frame) {
    Image moved = ShiftedCell(frames[frame].get(), shift);
    CellPlace place = PlaceOf(bird.plumage, row, bird.facingRight, frame);
    CutOutSprite(sheet.surface, moved.get(), nullptr, SpriteShadowStyle{}, place.left, place.top,
                 place.top + kMaskTop);
  }
}

void StampPlumage(Canvas& sheet, int species, int plumage) {
  for (bool facingRight : {false, true}) {
    BirdPainting bird{species, plumage, BirdPose::Flying, facingRight};
    for (int row = 0; row < kFallRow; ++row) {
      bird.climb = kClimbs[row];
      StampRow(sheet, PaintRow(bird, kWingFrames), bird, row);
    }
    bird.pose = BirdPose::Falling;
    StampRow(sheet, PaintRow(bird, kFallFrames), bird, kFallRow);
  }
}

bool MakeSheet(const std::filesystem::path& outputDir, int species) {
  Canvas sheet(kSheetWidth, kSheetHeight);
  PaintEmptySheet(sheet);
  for (int plumage = 0; plumage < kPlumages; ++plumage) StampPlumage(sheet, species, plumage);
  std::string name = "bs" + std::to_string(species) + ".bmp";
  return SaveBmp(sheet, ArtFile(outputDir, name.c_str()));
}

}  // namespace

bool MakeBirdSheets(const std::filesystem::path& outputDir) {
  bool made = true;
  for (int species = 1; species <= kSpecies; ++species)
    made = MakeSheet(outputDir, species) && made;
  return made;
}
