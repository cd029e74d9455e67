/*
 * Draws brass fittings with Cairo. Every fitting is filled with the same five-stop diagonal
 * gradient from MakeBrassGradient, and the edges and engraving use the shared palette of
 * highlight-to-dark brass colours. Each drawing function saves and restores the context around its
 * fills, and destroys its own gradients. A caller of MakeBrassGradient owns the pattern it gets
 * back.
 */
#include "Brass.h"

#include <numbers>

#include "Lettering.h"
#include "Rgb.h"
#include "Shadow.h"

namespace {

constexpr Rgb kBrassHighlight = HexColour(0xFBEFB8);
constexpr Rgb kBrassLight = HexColour(0xDDB95C);
constexpr Rgb kBrassMiddle = HexColour(0xB08634);
constexpr Rgb kBrassDark = HexColour(0x6B4A17);
constexpr Rgb kEngraving = HexColour(0x3A2608);

}  // namespace

// Runs bright at the top-left corner, dips to the middle tone at half way, rises to light again at
// 0.68 and ends dark at the bottom-right, giving a polished band across the metal.
cairo_pattern_t* MakeBrassGradient(Box box) {
  cairo_pattern_t* brass =
      cairo_pattern_create_linear(box.left, box.top, box.Right(), box.Bottom());
  AddColourStop(brass, 0.0, kBrassHighlight);
  AddColourStop(brass, 0.22, kBrassLight);
  AddColourStop(brass, 0.5, kBrassMiddle);
  AddColourStop(brass, 0.68, kBrassLight);
  AddColourStop(brass, 1.0, kBrassDark);
  return brass;
}

// Under the even-odd rule, the two nested paths fill only the ring between them. With radius 8 and
// width 4, the inner radius is 4. When the width reaches the radius, the inner radius falls to 1.
void DrawBrassRim(cairo_t* cr, Box box, double radius, double width) {
  Box inner = InsetBox(box, width);
  double innerRadius = radius > width ? radius - width : 1.0;
  cairo_save(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  RoundedBoxPath(cr, box, radius);
  RoundedBoxPath(cr, inner, innerRadius);
  cairo_pattern_t* brass = MakeBrassGradient(box);
  cairo_set_source(cr, brass);
  cairo_fill(cr);
  cairo_pattern_destroy(brass);
  // A raised rim: a dark line at its outer edge, and its inner edge bright
  // where it faces down-right into the light's reflection.
  cairo_set_line_width(cr, 1.0);
  // The half-pixel insets put each 1 px line on pixel centres. The strokes are a dark outer edge,
  // a faint highlight 1 px inside it, and a dark line just outside the hole.
  RoundedBoxPath(cr, InsetBox(box, 0.5), radius);
  SetColour(cr, kBrassDark, 0.9);
  cairo_stroke(cr);
  RoundedBoxPath(cr, InsetBox(box, 1.5), radius - 1);
  SetColour(cr, kBrassHighlight, 0.35);
  cairo_stroke(cr);
  RoundedBoxPath(cr, InsetBox(inner, -0.5), innerRadius + 0.5);
  SetColour(cr, kBrassDark, 0.8);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void DrawRivet(cairo_t* cr, double x, double y, double radius) {
  cairo_pattern_t* dome =
      cairo_pattern_create_radial(x - radius * 0.35, y - radius * 0.35, radius * 0.1, x, y, radius);
  AddColourStop(dome, 0.0, kBrassHighlight);
  AddColourStop(dome, 0.5, kBrassLight);
  AddColourStop(dome, 1.0, kBrassDark);
  cairo_save(cr);
  cairo_arc(cr, x + 0.6, y + 0.8, radius, 0, 2 * std::numbers::pi);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
  cairo_fill(cr);
  cairo_arc(cr, x, y, radius, 0, 2 * std::numbers::pi);
  cairo_set_source(cr, dome);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_pattern_destroy(dome);
}

void DrawCornerGuard(cairo_t* cr, double x, double y, double size, int directionX, int directionY) {
  // One lambda builds the path both for the shadow mask and for the fill, so the shadow matches
  // the guard exactly. The path runs from the corner out along x, curves back to the point `size`
  // along y, and closes: a triangle with a concave long side. `bounds` extends `size` in every
  // direction, so it holds the guard for any pair of directions.
  auto guardPath = [=](cairo_t* target) {
    cairo_move_to(target, x, y);
    cairo_line_to(target, x + size * directionX, y);
    cairo_curve_to(target, x + size * 0.55 * directionX, y + size * 0.2 * directionY,
                   x + size * 0.2 * directionX, y + size * 0.55 * directionY, x,
                   y + size * directionY);
    cairo_close_path(target);
  };
  Box bounds{x - size, y - size, 2 * size, 2 * size};
  DrawSoftShadow(
      cr, bounds,
      [&](cairo_t* maskCr) {
        guardPath(maskCr);
        cairo_fill(maskCr);
      },
      SoftShadow{1.5, 2.0, 3, 0.55});
  cairo_save(cr);
  guardPath(cr);
  cairo_pattern_t* brass = MakeBrassGradient(bounds);
  cairo_set_source(cr, brass);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(brass);
  cairo_set_line_width(cr, 1.0);
  SetColour(cr, kBrassDark);
  cairo_stroke(cr);
  cairo_restore(cr);
  // The rivet sits 22% in along both axes, and its radius grows with the guard: size 20 gives 2.4.
  DrawRivet(cr, x + size * 0.22 * directionX, y + size * 0.22 * directionY, size * 0.08 + 0.8);
}

// Draws the shadow, then the plate and its dark outline, and then the text on top. FitLettering is
// given the plate width less 6 px, and the text is drawn in the box inset by 1.
void DrawNameplate(cairo_t* cr, Box box, const char* text, double fontSize) {
  DrawBoxShadow(cr, box, 2.0, SoftShadow{1.0, 1.5, 2, 0.6});
  cairo_save(cr);
  RoundedBoxPath(cr, box, 2.0);
  cairo_pattern_t* brass = MakeBrassGradient(box);
  cairo_set_source(cr, brass);
  cairo_fill(cr);
  cairo_pattern_destroy(brass);
  cairo_set_line_width(cr, 1.0);
  RoundedBoxPath(cr, InsetBox(box, 0.5), 2.0);
  SetColour(cr, kBrassDark);
  cairo_stroke(cr);
  cairo_restore(cr);
  Lettering engraved;
  engraved.family = "DejaVu Serif";
  engraved.bold = true;
  engraved.size = fontSize;
  engraved.colour = kEngraving;
  // Engraving catches light on its lower edge.
  engraved.shadowColour = kBrassHighlight;
  engraved.shadowAlpha = 0.6;
  engraved.shadowOffset = 0.7;
  DrawLettering(cr, InsetBox(box, 1.0), text, FitLettering(cr, text, engraved, box.width - 6));
}
