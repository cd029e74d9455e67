#include "KeyCaps.h"

#include "Lettering.h"
#include "Rgb.h"
#include "Shadow.h"

namespace {

constexpr Rgb kIvoryLight = HexColour(0xFBF6E6);
constexpr Rgb kIvoryDark = HexColour(0xC9BFA4);
constexpr Rgb kKeyEdge = HexColour(0x5A4A34);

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
  double side = box.height * 0.12;
  Box face{box.left + side * 0.6, box.top + side * 0.5, box.width - side * 1.8,
           box.height - side * 2.0};
  cairo_pattern_t* dish =
      cairo_pattern_create_linear(face.left, face.top, face.Right(), face.Bottom());
  AddColourStop(dish, 0.0, kIvoryLight);
  AddColourStop(dish, 1.0, MixColours(kIvoryLight, kIvoryDark, 0.45));
  RoundedBoxPath(cr, face, radius * 0.7);
  cairo_set_source(cr, dish);
  cairo_fill(cr);
  cairo_pattern_destroy(dish);
  cairo_restore(cr);
  Lettering letters{.family = "DejaVu Sans",
                    .size = face.height * 0.62,
                    .bold = true,
                    .colour = HexColour(0x2A2018),
                    .shadowOffset = 0.0,
                    .shadowAlpha = 0.0};
  DrawLettering(cr, face, label, FitLettering(cr, label, letters, face.width - 4));
}
