/*
 * Paints a round dog-command button from back to front. DrawPawButton sizes two concentric discs
 * from the box and paints a soft shadow, then the face: domed leather when dark, amber glass when
 * lit. It adds a paw 5.5 above the centre and the word in a band 5.5 below it, and lays the brass
 * rim last so it covers the face's edge. The lit flag also swaps the paw and word colours between
 * cream and burnt brown.
 */
#include "StoredPawButton.h"

#include <numbers>

#include "Brass.h"
#include "Lettering.h"
#include "Pixels.h"
#include "Shadow.h"
#include "Textures.h"

namespace {

constexpr double kRimWidth = 3.0;
constexpr Rgb kLeather = HexColour(0x5C2616);
constexpr Rgb kEmber = HexColour(0xFFE3A0);
constexpr Rgb kAmber = HexColour(0xE89A2E);
constexpr Rgb kDeepAmber = HexColour(0x9A4C10);
constexpr Rgb kCream = HexColour(0xF0DFB4);
constexpr Rgb kBurntBrown = HexColour(0x3C1804);

struct Disc {
  double x;
  double y;
  double radius;
};

void CirclePath(cairo_t* cr, Disc disc) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, disc.x, disc.y, disc.radius, 0, 2 * std::numbers::pi);
}

// Dark oxblood leather, domed towards the light from the upper left.
void PaintDarkFace(cairo_t* cr, Disc face) {
  // The texture reaches a pixel past the disc on each side, so placing it radius+1 up and left of
  // the centre covers the whole disc even for a fractional radius; radius 10.5 gives a 23-pixel
  // square.
  int size = static_cast<int>(face.radius * 2) + 2;
  Image leather = MakeLeatherTexture(size, size, 401, kLeather);
  CirclePath(cr, face);
  SetTextureSource(cr, leather, face.x - face.radius - 1, face.y - face.radius - 1);
  cairo_fill(cr);
  // The highlight's centre sits up and left of the disc's. It fades to clear by 60% and darkens to
  // 45% black at the rim, so the flat texture reads as a dome.
  cairo_pattern_t* dome = cairo_pattern_create_radial(
      face.x - face.radius * 0.4, face.y - face.radius * 0.45, 1, face.x, face.y, face.radius);
  cairo_pattern_add_color_stop_rgba(dome, 0.0, 1, 0.9, 0.7, 0.22);
  cairo_pattern_add_color_stop_rgba(dome, 0.6, 0, 0, 0, 0.0);
  cairo_pattern_add_color_stop_rgba(dome, 1.0, 0, 0, 0, 0.45);
  CirclePath(cr, face);
  cairo_set_source(cr, dome);
  cairo_fill(cr);
  cairo_pattern_destroy(dome);
}

// Amber glass lit from behind: brightest a little above the middle.
void PaintLitFace(cairo_t* cr, Disc face) {
  cairo_pattern_t* glow =
      cairo_pattern_create_radial(face.x - 2, face.y - 4, 1, face.x, face.y, face.radius);
  AddColourStop(glow, 0.0, kEmber);
  AddColourStop(glow, 0.55, kAmber);
  AddColourStop(glow, 1.0, kDeepAmber);
  CirclePath(cr, face);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  cairo_set_line_width(cr, 1.0);
  // A thin pale ring 1.5 inside the edge gives the glass a lip.
  CirclePath(cr, Disc{face.x, face.y, face.radius - 1.5});
  cairo_set_source_rgba(cr, 1, 0.95, 0.75, 0.5);
  cairo_stroke(cr);
}

// Four toes over a heel pad, centred on (x, y).
void PawPath(cairo_t* cr, double x, double y) {
  constexpr double kScale = 1.15;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, kScale, kScale);
  // The heel pad sits below the centre and the four toes arc above it; the whole path is scaled by
  // 1.15 about (x, y).
  EllipsePath(cr, 0, 3.2, 5.4, 4.2);
  EllipsePath(cr, -6.2, -1.6, 1.9, 2.5);
  EllipsePath(cr, -2.3, -4.6, 2.0, 2.7);
  EllipsePath(cr, 2.3, -4.6, 2.0, 2.7);
  EllipsePath(cr, 6.2, -1.6, 1.9, 2.5);
  cairo_restore(cr);
}

// Pressed into the dark leather, or printed in shadow on the lit glass.
void PaintPaw(cairo_t* cr, double x, double y, bool lit) {
  cairo_save(cr);
  // The offset copy is filled first so it shows only where the real paw does not cover it: dark on
  // leather, so the paw looks pressed in, and pale on glass.
  PawPath(cr, x + 0.8, y + 0.8);
  if (lit)
    cairo_set_source_rgba(cr, 1, 0.95, 0.7, 0.5);
  else
    cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
  cairo_fill(cr);
  PawPath(cr, x, y);
  SetColour(cr, lit ? kBurntBrown : kCream);
  cairo_fill(cr);
  cairo_restore(cr);
}

Lettering CommandLettering(bool lit) {
  Lettering word;
  word.family = "DejaVu Sans";
  word.bold = true;
  word.size = 8.5;
  word.colour = lit ? kBurntBrown : kCream;
  word.shadowColour = lit ? HexColour(0xFFF0C0) : HexColour(0x000000);
  word.shadowAlpha = lit ? 0.55 : 0.8;
  word.shadowOffset = 0.8;
  return word;
}

}  // namespace

void DrawPawButton(cairo_t* cr, Box box, const char* word, bool lit) {
  // The outer disc keeps 1.5 pixels inside the box; a 32-wide box gives radius 14.5 and a face of
  // 11.5.
  Disc outer{box.CentreX(), box.CentreY(), box.width / 2 - 1.5};
  Disc face{outer.x, outer.y, outer.radius - kRimWidth};
  Box rim{outer.x - outer.radius, outer.y - outer.radius, outer.radius * 2, outer.radius * 2};
  DrawBoxShadow(cr, rim, outer.radius, SoftShadow{1.5, 2.0, 2, 0.65});
  // The save and restore keep the face's and the lettering's sources and clip from reaching the
  // rim.
  cairo_save(cr);
  if (lit)
    PaintLitFace(cr, face);
  else
    PaintDarkFace(cr, face);
  PaintPaw(cr, face.x, face.y - 5.5, lit);
  // The label band starts 5.5 below the centre, mirroring the paw's 5.5 above, and is as wide as
  // the face.
  Box label{face.x - face.radius, face.y + 5.5, face.radius * 2, 11};
  DrawLettering(cr, label, word, FitLettering(cr, word, CommandLettering(lit), 32));
  cairo_restore(cr);
  // Drawn after the face so the rim overlaps the face's outer edge.
  DrawBrassRim(cr, rim, outer.radius, kRimWidth);
}
