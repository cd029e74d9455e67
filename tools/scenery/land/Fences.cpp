/*
 * Paints a fence receding into the distance: posts stepped from the near end to the far end, each
 * stroked as a vertical line, with two sagging strands of wire joining each post to the one
 * before.
 */
#include "scenery/land/Fences.h"

#include <algorithm>
#include <utility>

#include "Rgb.h"

void PaintFenceLine(cairo_t* cr, Spot nearEnd, Spot farEnd, double postHeight, int posts) {
  constexpr Rgb kPost = HexColour(0x4A3A2A);
  constexpr Rgb kWire = HexColour(0x5C564C);
  cairo_save(cr);
  Spot previousTop{};
  Spot previousMiddle{};
  for (int post = 0; post < posts; ++post) {
    // Spacing shrinks with distance as the posts recede.
    double t = static_cast<double>(post) / (posts - 1);
    double along = 1.0 - (1.0 - t) * (1.0 - t);
    Spot foot{nearEnd.x + (farEnd.x - nearEnd.x) * along,
              nearEnd.y + (farEnd.y - nearEnd.y) * along};
    // The far post is a fifth of postHeight.
    double height = postHeight * (1.0 - 0.8 * along);
    cairo_set_line_width(cr, std::max(0.7, height * 0.12));
    cairo_move_to(cr, foot.x, foot.y);
    cairo_line_to(cr, foot.x, foot.y - height);
    SetColour(cr, kPost);
    cairo_stroke(cr);
    Spot top{foot.x, foot.y - height * 0.9};
    Spot middle{foot.x, foot.y - height * 0.5};
    // The first post has no wire before it; the curve's control points drop 0.08 of the current
    // post's height below the two ends, which makes the strands sag.
    if (post > 0) {
      cairo_set_line_width(cr, 0.6);
      for (auto [from, to] : {std::pair{previousTop, top}, std::pair{previousMiddle, middle}}) {
        cairo_move_to(cr, from.x, from.y);
        cairo_curve_to(cr, from.x + (to.x - from.x) * 0.3, from.y + height * 0.08,
                       from.x + (to.x - from.x) * 0.7, to.y + height * 0.08, to.x, to.y);
      }
      SetColour(cr, kWire, 0.8);
      cairo_stroke(cr);
    }
    previousTop = top;
    previousMiddle = middle;
  }
  cairo_restore(cr);
}
