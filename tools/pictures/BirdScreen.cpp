// The bird screen, art/ifbs.bmp: a naturalist's plate on parchment showing
// the ten game birds, each painted and named, in three bands for the
// hunting areas where they live. The Blue Grouse lives in two of them; it
// is shown once, with the Foothills, and noted there.
#include <string>
#include <vector>

#include "Brass.h"
#include "Canvas.h"
#include "ContentFiles.h"
#include "InfoScreenLook.h"
#include "InfoScreens.h"
#include "LodgeWall.h"
#include "Panels.h"
#include "Shadow.h"
#include "scenery/birds/GameBirds.h"
#include "state/ScreenLayout.h"

namespace {

// The plate ends at y 386, above the brass title plate at 418.
constexpr Box kPlate{10, 8, 620, 378};
constexpr double kBandLabelHeight = 16.0;
constexpr double kNameHeight = 28.0;
// The plate's title, engraved on brass and screwed to the wainscot below it.
constexpr Box kTitlePlate{140, 418, 440, 40};
constexpr Rgb kInk = HexColour(0x3A2412);

// species selects the painting passed to PaintGameBird; a note, when present, replaces the
// scientific name under the bird's name.
struct Bird {
  int species;
  const char* name;
  const char* scientificName;
  const char* note;  // nullptr for none
};

struct Band {
  const char* area;
  std::vector<Bird> birds;
};

// Each band gets a third of the plate's height, and its birds share the width evenly: three birds
// take a third each, the Prairie's four a quarter each.
const Band kBands[] = {
    {"The Foothills",
     {{1, "Scaled Quail", "Callipepla squamata", nullptr},
      {2, "Gambel's Quail", "Callipepla gambelii", nullptr},
      {3, "Blue Grouse", "Dendragapus obscurus", "also in the Mountains"}}},
    {"The Mountains",
     {{4, "White-tailed Ptarmigan", "Lagopus leucura", nullptr},
      {5, "Ruffed Grouse", "Bonasa umbellus", nullptr},
      {6, "Chukar", "Alectoris chukar", nullptr}}},
    {"The Prairie",
     {{7, "Sharp-tailed Grouse", "Tympanuchus phasianellus", nullptr},
      {8, "Bobwhite", "Colinus virginianus", nullptr},
      {9, "Sage Grouse", "Centrocercus urophasianus", nullptr},
      {10, "Pheasant", "Phasianus colchicus", nullptr}}},
};

// The shadow is turned off, so the ink sits flat on the parchment.
Lettering InkLettering(double size, bool bold, bool italic) {
  return Lettering{.size = size,
                   .bold = bold,
                   .italic = italic,
                   .colour = kInk,
                   .shadowOffset = 0.0,
                   .shadowAlpha = 0.0};
}

// A fine ruled line across the plate, broken for the band's name.
void PaintBandLabel(cairo_t* cr, Box label, const char* area) {
  Lettering style = InkLettering(12, true, false);
  style.tracking = 2.0;
  std::string capitals = Capitals(area);
  // Half the lettering's width plus 10, so each side line stops 10 units short of the name.
  double half = LetteringWidth(cr, capitals.c_str(), style) / 2 + 10;
  DrawLettering(cr, label, capitals.c_str(), style);
  cairo_set_line_width(cr, 0.8);
  SetColour(cr, kInk, 0.6);
  // Each side line runs from its end of the gap out to the label's edge; both are stroked
  // together.
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, label.CentreX() + side * half, label.CentreY());
    cairo_line_to(cr, side < 0 ? label.left : label.Right(), label.CentreY());
  }
  cairo_stroke(cr);
}

void PaintBirdCell(cairo_t* cr, Box cell, const Bird& bird) {
  // The picture is inset 6 on each side and leaves kNameHeight, 28, for the name's 15 and the
  // second line's 13.
  Box picture{cell.left + 6, cell.top, cell.width - 12, cell.height - kNameHeight};
  PaintGameBird(cr, BirdPainting{.species = bird.species, .pose = BirdPose::Standing}, picture.left,
                picture.top, picture.width, picture.height);
  Box name{cell.left, picture.Bottom() + 1, cell.width, 15};
  DrawLettering(cr, name, bird.name,
                FitLettering(cr, bird.name, InkLettering(13, true, false), cell.width - 6));
  const char* second = bird.note ? bird.note : bird.scientificName;
  DrawLettering(cr, Box{cell.left, name.Bottom(), cell.width, 13}, second,
                FitLettering(cr, second, InkLettering(10.5, false, true), cell.width - 6));
}

void PaintBand(cairo_t* cr, Box band, const Band& content) {
  PaintBandLabel(cr, Box{band.left, band.top, band.width, kBandLabelHeight}, content.area);
  // The divide is done in double, so the cells fill the band's width with no rounding gap.
  double width = band.width / content.birds.size();
  // Below the 16-unit label plus a gap of 4; each cell ends 5 above the band's bottom, so a band
  // of height H gives cells H minus 25 high.
  double top = band.top + kBandLabelHeight + 4;
  for (size_t index = 0; index < content.birds.size(); ++index)
    PaintBirdCell(cr, Box{band.left + index * width, top, width, band.Bottom() - 5 - top},
                  content.birds[index]);
}

void PaintPlate(cairo_t* cr) {
  Box plate = kPlate;
  DrawBoxShadow(cr, plate, 6, SoftShadow{4, 5, 7, 0.6});
  PaintParchment(cr, plate, 6, 701);
  Box inner = InsetBox(plate, 8);
  // Offset by half a unit and shrunk by one, the one-unit frame lands on whole pixels just inside
  // the inner box.
  cairo_rectangle(cr, inner.left + 0.5, inner.top + 0.5, inner.width - 1, inner.height - 1);
  cairo_set_line_width(cr, 1.0);
  SetColour(cr, kInk, 0.7);
  cairo_stroke(cr);
  Box content = InsetBox(inner, 8);
  double height = content.height / 3;
  double top = content.top;
  for (const Band& band : kBands) {
    PaintBand(cr, Box{content.left, top, content.width, height}, band);
    top += height;
  }
}

void PaintTitlePlate(cairo_t* cr) {
  DrawNameplate(cr, kTitlePlate, "Game Birds of the Uplands", 20);
  // One rivet 8 units in from each end, centred on the plate's height.
  for (double x : {kTitlePlate.left + 8, kTitlePlate.Right() - 8})
    DrawRivet(cr, x, kTitlePlate.CentreY(), 3);
}

}  // namespace

bool MakeBirdScreen(const std::filesystem::path& outputDir) {
  Canvas canvas(layout::kScreenWidth, layout::kScreenHeight);
  cairo_t* cr = canvas.cr;
  // Later painting covers earlier, so the wall goes first and the plate, title plate and back
  // plaque are laid over it.
  PaintLodgeWall(cr, Box{0, 0, layout::kScreenWidth, layout::kScreenHeight}, kInfoRailTop, 702);
  PaintPlate(cr);
  PaintTitlePlate(cr);
  DrawBackPlaque(cr, layout::kBirdScreenBack, 703);
  FinishMenuPicture(canvas, 704);
  // The result is whether SaveBmp wrote art/ifbs.bmp.
  return SaveBmp(canvas, ArtFile(outputDir, "ifbs.bmp"));
}
