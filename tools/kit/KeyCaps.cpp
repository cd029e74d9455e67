#include "KeyCaps.h"

#include <algorithm>
#include <cmath>

#include "Lettering.h"
#include "Rgb.h"
#include "Shadow.h"

namespace {

constexpr Rgb kIvoryLight = HexColour(0xFBF6E6);
constexpr Rgb kIvoryDark = HexColour(0xC9BFA4);
constexpr Rgb kKeyEdge = HexColour(0x5A4A34);

// The cap's top face: inset from the skirt, more on the lower right where
// the skirt shows.
Box FaceOf(Box box) {
  double side = box.height * 0.12;
  return Box{box.left + side * 0.6, box.top + side * 0.5, box.width - side * 1.8,
             box.height - side * 2.0};
}

Lettering LabelLettering(double faceHeight) {
  return Lettering{.family = "DejaVu Sans",
                   .size = faceHeight * 0.62,
                   .bold = true,
                   .colour = HexColour(0x2A2018),
                   .shadowOffset = 0.0,
                   .shadowAlpha = 0.0};
}

// Room left beside the label on the face.
constexpr double kLabelMargin = 4.0;

}  // namespace

void DrawKeyCap(cairo_t* cr, Box box, const char* label) {
  double radius = box.height * 0.18;
  DrawBoxShadow(cr, box, radius, SoftShadow{1.0, 1.5, 2, 0.5});
  cairo_save(cr);
  // The skirt of the key, darker, then the dished top face inset towards
  // the upper left, where the light comes from.
  RoundedBoxPath(cr, box, radius);
  SetColour(cr, kIvoryDark);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.0);
  SetColour(cr, kKeyEdge, 0.9);
  cairo_stroke(cr);
  Box face = FaceOf(box);
  cairo_pattern_t* dish =
      cairo_pattern_create_linear(face.left, face.top, face.Right(), face.Bottom());
  AddColourStop(dish, 0.0, kIvoryLight);
  AddColourStop(dish, 1.0, MixColours(kIvoryLight, kIvoryDark, 0.45));
  RoundedBoxPath(cr, face, radius * 0.7);
  cairo_set_source(cr, dish);
  cairo_fill(cr);
  cairo_pattern_destroy(dish);
  cairo_restore(cr);
  Lettering letters = LabelLettering(face.height);
  DrawLettering(cr, face, label, FitLettering(cr, label, letters, face.width - kLabelMargin));
}

double KeyCapWidth(cairo_t* cr, double height, const char* label) {
  Box face = FaceOf(Box{0, 0, height, height});
  double labelWidth = LetteringWidth(cr, label, LabelLettering(face.height));
  // The face is narrower than the cap by the same amount at any width; a
  // little air beyond the label's margin keeps it off the face's edge.
  double width = labelWidth + kLabelMargin + (height - face.width) + 2.0;
  return std::max(height, std::ceil(width));
}
