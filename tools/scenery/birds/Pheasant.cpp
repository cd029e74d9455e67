/*
 * Paints a standing cock pheasant in a frame of hundredths of its length. PaintPheasant moves the
 * origin to the feet, scales by length / 100 (mirrored when not facing left) and shifts by −30 so
 * x = 30 of the layout sits over the feet. It then paints tail, legs, body, head and neck in that
 * order, so each later part overlaps the earlier ones. The helpers share nothing but the cairo
 * context and its current colour and line width.
 */
#include "scenery/birds/Pheasant.h"

#include <cmath>
#include <vector>

#include "Rgb.h"

namespace {

// Laid out in hundredths of the bird's length, facing left, the ground at
// y = 0; the beak is near x = 0 and the tail tip near x = 100.
constexpr Rgb kCopper = HexColour(0xB8602A);
constexpr Rgb kCopperDark = HexColour(0x6A2A10);
constexpr Rgb kHeadGreen = HexColour(0x1F5A46);
constexpr Rgb kHeadPurple = HexColour(0x3A2458);
constexpr Rgb kWattle = HexColour(0xD0262A);
constexpr Rgb kTail = HexColour(0xB08A58);
constexpr Rgb kLegs = HexColour(0x8A7A6A);
constexpr Rgb kOutline = HexColour(0x1A0E08);

const std::vector<Spot> kBody = {{13, -27}, {18, -34}, {30, -36}, {43, -34}, {51, -31},
                                 {45, -22}, {34, -15}, {22, -15}, {15, -20}};

// Fills the current path with a linear gradient running from `light` at `from` to `dark` at `to`,
// then frees the pattern.
void FillShaded(cairo_t* cr, Rgb light, Rgb dark, Spot from, Spot to) {
  cairo_pattern_t* shade = cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
  AddColourStop(shade, 0.0, light);
  AddColourStop(shade, 1.0, dark);
  cairo_set_source(cr, shade);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
}

void PaintTail(cairo_t* cr) {
  SetColour(cr, kOutline);
  // The tail is filled twice, a wider limb in the outline colour and then a narrower one in the
  // tail colour, so a dark rim shows round it; the inner one stops at 98.5 so the dark tip stays.
  FillLimb(cr, {{44, -31}, {70, -37}, {99, -45}}, {7.5, 4.5, 1.2});
  SetColour(cr, kTail);
  FillLimb(cr, {{44, -31}, {70, -37}, {98.5, -45}}, {6.2, 3.4, 0.6});
  // Dark bars across the tail.
  cairo_set_line_width(cr, 0.9);
  SetColour(cr, HexColour(0x3A2410), 0.8);
  // Ten bars, at x = 52, 56.5 … 92.5, follow the tail's slope of about −0.26 and shorten towards
  // the tip: half = 2.77 at x = 52, 0.61 at x = 92.5. All of them are stroked together below.
  for (double x = 52; x < 96; x += 4.5) {
    double y = -31 - (x - 44) * 0.26;
    double half = 3.2 * (1.0 - (x - 44) / 60.0);
    cairo_move_to(cr, x - 0.6, y - half);
    cairo_line_to(cr, x + 0.6, y + half);
  }
  cairo_stroke(cr);
}

void PaintLegs(cairo_t* cr) {
  SetColour(cr, kLegs);
  FillLimb(cr, {{27, -16}, {26, -8}, {24, -0.5}}, {2.4, 1.5, 1.3});
  FillLimb(cr, {{33, -16}, {34, -8}, {35, -0.5}}, {2.4, 1.5, 1.3});
  FillLimb(cr, {{19, -0.5}, {27, -0.5}}, {1.0, 1.0});
  FillLimb(cr, {{31, -0.5}, {39, -0.5}}, {1.0, 1.0});
}

void PaintBody(cairo_t* cr) {
  SmoothClosedPath(cr, kBody);
  cairo_set_line_width(cr, 1.4);
  SetColour(cr, kOutline);
  // The stroke is laid first and the fill covers its inner half, so only 0.7 of the 1.4 line width
  // shows as the edge.
  cairo_stroke_preserve(cr);
  FillShaded(cr, HexColour(0xE08A44), kCopperDark, Spot{20, -36}, Spot{34, -18});
  // Scaly black-tipped feathers over the flank and a grey-blue rump.
  SetColour(cr, HexColour(0x2A1408), 0.7);
  for (double x = 20; x < 44; x += 3.2) {
    for (double y = -30; y < -18; y += 3.0) {
      // static_cast<int>(y) % 2 is 0 or −1 for these negative rows, so alternate rows shift 1.5
      // left. The arc from 0 to π is the lower half-disc, since y grows downwards.
      cairo_arc(cr, x + (static_cast<int>(y) % 2) * 1.5, y, 0.9, 0, std::acos(-1.0));
      cairo_fill(cr);
    }
  }
  EllipsePath(cr, 43, -31, 5, 3);
  SetColour(cr, HexColour(0x8A9A8A), 0.7);
  cairo_fill(cr);
  // The folded wing, a paler sandy patch.
  EllipsePath(cr, 33, -30, 9, 4);
  SetColour(cr, HexColour(0xC8A070), 0.6);
  cairo_fill(cr);
}

void PaintHeadAndNeck(cairo_t* cr) {
  SetColour(cr, kOutline);
  // As with the tail, the neck and head are first filled larger in the outline colour so the green
  // leaves a dark rim.
  FillLimb(cr, {{18, -30}, {12, -40}, {10, -48}}, {11.4, 7.4, 6.4});
  EllipsePath(cr, 8.5, -49, 5.0, 4.0);
  cairo_fill(cr);
  SetColour(cr, kHeadGreen);
  FillLimb(cr, {{18, -30}, {12, -40}, {10, -48}}, {10, 6, 5});
  EllipsePath(cr, 8.5, -49, 4.3, 3.3);
  // The gradient fills the head ellipse, green at the upper left shading to purple below and
  // right.
  FillShaded(cr, HexColour(0x3A8A5A), kHeadPurple, Spot{6, -52}, Spot{12, -44});
  // The white collar between the green neck and the copper breast.
  SetColour(cr, HexColour(0xF2F0E8));
  FillLimb(cr, {{17.5, -36.5}, {12.5, -35}}, {2.0, 2.0});
  SetColour(cr, kCopper);
  FillLimb(cr, {{19, -31}, {14, -31}}, {4.0, 3.0});
  SetColour(cr, kWattle);
  EllipsePath(cr, 8.0, -49.5, 2.6, 1.9);
  cairo_fill(cr);
  // Ear tuft, eye and the pale beak.
  SetColour(cr, kHeadPurple);
  FillLimb(cr, {{11, -51.5}, {14, -53}}, {1.6, 0.6});
  SetColour(cr, HexColour(0x101010));
  EllipsePath(cr, 7.8, -49.8, 0.7, 0.7);
  cairo_fill(cr);
  SetColour(cr, HexColour(0xD8CCA0));
  cairo_move_to(cr, 5.0, -50.2);
  cairo_line_to(cr, 1.5, -48.6);
  cairo_line_to(cr, 5.0, -47.6);
  cairo_close_path(cr);
  cairo_fill(cr);
}

}  // namespace

void PaintPheasant(cairo_t* cr, Spot feet, double length, bool facingLeft) {
  cairo_save(cr);
  cairo_translate(cr, feet.x, feet.y);
  cairo_scale(cr, (facingLeft ? 1.0 : -1.0) * length / 100.0, length / 100.0);
  cairo_translate(cr, -30, 0);
  PaintTail(cr);
  PaintLegs(cr);
  PaintBody(cr);
  PaintHeadAndNeck(cr);
  cairo_restore(cr);
}
