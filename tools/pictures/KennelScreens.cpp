// The kennel screens, art/ifd01.bmp .. ifd04.bmp: the lodge's kennel room.
// The four dogs stand on braided rugs on the plank floor, each inside its
// hotspot under a brass nameplate. In ifd0n dog n is marked as chosen, by a
// gilt border, a warm light, a lit nameplate and a prize rosette, all inside
// its hotspot. The leather board at the top right frames the game's skill
// bars and its hunt and covey counts: recessed tracks behind the bars and
// two dark boxes for the numbers, laid out from the shared hotspot table.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "Brass.h"
#include "Buttons.h"
#include "ContentFiles.h"
#include "GunAndKennelScreens.h"
#include "Panels.h"
#include "Shadow.h"
#include "scenery/common/GiltTooling.h"
#include "scenery/dogs/DogBreeds.h"
#include "scenery/land/SkiesAndRanges.h"
#include "state/ScreenLayout.h"

namespace gunkennel {

namespace {

constexpr int kDogs = 4;
constexpr double kRailTop = 268.0;
constexpr double kPlateHeight = 16.0;
constexpr Box kTitlePanel{14, 14, 288, 124};
constexpr Box kNote{22, 150, 272, 104};

struct KennelDog {
  const char* breed;
  DogPose pose;
  bool facingRight;
};

// Dog n is breed n; each shows itself in a pose of its own.
constexpr KennelDog kKennelDogs[kDogs] = {
    {"English Pointer", DogPose::Pointing, true},
    {"English Setter", DogPose::Standing, true},
    {"Springer Spaniel", DogPose::Sitting, true},
    {"Labrador Retriever", DogPose::Standing, false},
};

Box HotspotBox(int dog) {
  return BoxOf(layout::kDog[dog]);
}

Box PlateBox(int dog) {
  Box hotspot = HotspotBox(dog);
  return Box{hotspot.left + 14, hotspot.top + 2, hotspot.width - 28, kPlateHeight};
}

// Dog 1's corner of the floor is shared with the Back plaque; every dog
// stays clear of it.
double FloorLine(int dog) {
  double bottom = HotspotBox(dog).Bottom() - 9;
  Box back = BoxOf(layout::kDog[0]);
  if (HotspotBox(dog).left < back.Right()) bottom = std::min(bottom, back.top - 3);
  return bottom;
}

Box DogBox(int dog) {
  Box hotspot = HotspotBox(dog);
  double top = hotspot.top + kPlateHeight + 3;
  return Box{hotspot.left + 3, top, hotspot.width - 6, FloorLine(dog) - top};
}

void PaintDogOnRug(cairo_t* cr, int dog) {
  const KennelDog& kennelDog = kKennelDogs[dog - 1];
  Box hotspot = HotspotBox(dog);
  Box box = DogBox(dog);
  PaintBraidedRug(cr, Spot{hotspot.CentreX(), FloorLine(dog) - 1}, hotspot.width * 0.46, 11,
                  static_cast<uint32_t>(900 + dog));
  DogPainting painting{dog, kennelDog.pose, kennelDog.facingRight};
  DrawSoftShadow(
      cr, InsetBox(box, -2),
      [&](cairo_t* maskCr) {
        // The low light throws the dog's shadow a little down and to the right.
        cairo_translate(maskCr, 3, 0);
        PaintDog(maskCr, painting, box.left, box.top, box.width, box.height);
      },
      SoftShadow{2, 2, 3, 0.45});
  PaintDog(cr, painting, box.left, box.top, box.width, box.height);
  DrawNameplate(cr, PlateBox(dog), kennelDog.breed, 10.5);
}

void PaintTitlePanel(cairo_t* cr) {
  Box panel = kTitlePanel;
  PaintGuardedLeatherPanel(cr, panel, 921);
  DrawLettering(cr, Box{panel.left, panel.top + 24, panel.width, 40}, "The Kennel",
                GiltLettering(34));
  Lettering advice = GiltLettering(14);
  advice.bold = false;
  advice.italic = true;
  DrawLettering(cr, Box{panel.left, panel.top + 76, panel.width, 20},
                "Click a dog to take it hunting", advice);
}

void PaintNote(cairo_t* cr) {
  Box note = kNote;
  DrawBoxShadow(cr, note, 3, SoftShadow{3, 4, 5, 0.6});
  PaintParchment(cr, note, 3, 931);
  DrawRivet(cr, note.CentreX(), note.top + 7, 3);
  const char* lines[] = {"The Pointer and the Setter hold their",
                         "birds on point: send them in with Flush.",
                         "The Springer and the Labrador flush", "a covey the moment they find it.",
                         "Every hunt and every find makes a dog better."};
  double y = note.top + 14;
  for (const char* line : lines) {
    Lettering ink = InkLettering(11.5);
    ink.italic = true;
    DrawLettering(cr, Box{note.left, y, note.width, 16}, line,
                  FitLettering(cr, line, ink, note.width - 16));
    y += 17;
  }
}

void PaintBackground(Canvas& canvas) {
  PaintLodgeWall(canvas.cr, kRailTop, 901);
  PaintKennelFloor(canvas.cr, Box{0, kRailTop + 14, double(layout::kScreenWidth),
                                  layout::kScreenHeight - kRailTop - 14});
  PaintTitlePanel(canvas.cr);
  PaintNote(canvas.cr);
  PaintSkillBoard(canvas.cr);
  for (int dog = 1; dog <= kDogs; ++dog) PaintDogOnRug(canvas.cr, dog);
  DrawPlaqueButton(canvas.cr, BoxOf(layout::kDog[0]), "Back", 941);
}

// A red and gold prize rosette with two ribbon tails.
void PaintRosette(cairo_t* cr, Spot centre, double radius) {
  for (int side : {-1, 1}) {
    cairo_move_to(cr, centre.x + side * radius * 0.15, centre.y);
    cairo_line_to(cr, centre.x + side * radius * 0.75, centre.y + radius * 1.9);
    cairo_line_to(cr, centre.x + side * radius * 0.45, centre.y + radius * 1.7);
    cairo_line_to(cr, centre.x + side * radius * 0.25, centre.y + radius * 1.95);
    cairo_line_to(cr, centre.x - side * radius * 0.2, centre.y + radius * 0.3);
    cairo_close_path(cr);
    SetColour(cr, HexColour(0x9A1A14));
    cairo_fill_preserve(cr);
    SetColour(cr, HexColour(0x3A0806), 0.8);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
  DrawSoftShadow(
      cr, Box{centre.x - radius, centre.y - radius, 2 * radius, 2 * radius},
      [&](cairo_t* maskCr) {
        cairo_arc(maskCr, centre.x, centre.y, radius, 0, 2 * std::numbers::pi);
        cairo_fill(maskCr);
      },
      SoftShadow{1.5, 2, 2, 0.6});
  for (int ring = 0; ring < 12; ++ring) {
    double angle = ring * std::numbers::pi / 6;
    cairo_arc(cr, centre.x + radius * 0.62 * std::cos(angle),
              centre.y + radius * 0.62 * std::sin(angle), radius * 0.42, 0, 2 * std::numbers::pi);
    SetColour(cr, ring % 2 ? HexColour(0xC8302A) : HexColour(0xA82018));
    cairo_fill(cr);
  }
  DrawRivet(cr, centre.x, centre.y, radius * 0.5);
}

// Everything marking the chosen dog stays inside its hotspot, and off the
// Back plaque where the two overlap.
void ClipToHotspot(cairo_t* cr, int dog) {
  Box hotspot = HotspotBox(dog);
  Box back = BoxOf(layout::kDog[0]);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_rectangle(cr, hotspot.left, hotspot.top, hotspot.width, hotspot.height);
  cairo_rectangle(cr, back.left, back.top, back.width, back.height);
  cairo_clip(cr);
  cairo_rectangle(cr, hotspot.left, hotspot.top, hotspot.width, hotspot.height);
  cairo_clip(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void MarkChosenDog(cairo_t* cr, int dog) {
  Box hotspot = HotspotBox(dog);
  cairo_save(cr);
  ClipToHotspot(cr, dog);
  PaintGlow(cr, Spot{hotspot.CentreX(), FloorLine(dog) - 20}, hotspot.width * 0.6,
            HexColour(0xFFD870), 0.35);
  const KennelDog& kennelDog = kKennelDogs[dog - 1];
  Box box = DogBox(dog);
  PaintDog(cr, DogPainting{dog, kennelDog.pose, kennelDog.facingRight}, box.left, box.top,
           box.width, box.height);
  Box plate = PlateBox(dog);
  PaintGlow(cr, Spot{plate.CentreX(), plate.CentreY()}, plate.width * 0.6, HexColour(0xFFE890),
            0.6);
  DrawNameplate(cr, plate, kennelDog.breed, 10.5);
  PaintChosenBorder(cr, hotspot);
  double rosetteX = kennelDog.facingRight ? hotspot.left + 16 : hotspot.Right() - 16;
  PaintRosette(cr, Spot{rosetteX, plate.Bottom() + 14}, 9);
  cairo_restore(cr);
}

}  // namespace

bool MakeKennelScreens(const std::filesystem::path& outputDir) {
  Canvas background(layout::kScreenWidth, layout::kScreenHeight);
  PaintBackground(background);
  FinishPicture(background, 951);
  bool made = true;
  for (int chosen = 1; chosen <= kDogs; ++chosen) {
    Canvas canvas(layout::kScreenWidth, layout::kScreenHeight);
    CopyPicture(canvas, background);
    MarkChosenDog(canvas.cr, chosen);
    std::string name = "ifd0" + std::to_string(chosen) + ".bmp";
    made = SaveBmp(canvas, ArtFile(outputDir, name.c_str())) && made;
  }
  return made;
}

}  // namespace gunkennel
