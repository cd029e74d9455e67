/*
 * Renders a shape's coverage into an A8 surface the size of its bounds plus a margin, blurs it,
 * and masks one colour onto the target through it, shifted by the shadow offset.
 */
#include "Shadow.h"

#include <cmath>

#include "Blur.h"
#include "Pixels.h"

void DrawSoftShadow(cairo_t* cr, Box bounds, const ShapePainter& shape, const SoftShadow& shadow) {
  // Blur 6 gives a 14 px margin on each side, so a 100 px wide box gets a 129 px surface.
  int margin = 2 * shadow.blur + 2;
  int left = static_cast<int>(std::floor(bounds.left)) - margin;
  int top = static_cast<int>(std::floor(bounds.top)) - margin;
  int width = static_cast<int>(std::ceil(bounds.width)) + 2 * margin + 1;
  int height = static_cast<int>(std::ceil(bounds.height)) + 2 * margin + 1;
  Image coverage(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height));
  cairo_t* maskCr = cairo_create(coverage.get());
  // The shape moves so the bounds start margin pixels in; masking at left and top puts it back.
  cairo_translate(maskCr, -left, -top);
  shape(maskCr);
  cairo_destroy(maskCr);
  BlurImage(coverage.get(), shadow.blur);
  cairo_save(cr);
  SetColour(cr, shadow.colour, shadow.alpha);
  cairo_mask_surface(cr, coverage.get(), left + shadow.offsetX, top + shadow.offsetY);
  cairo_restore(cr);
}

void DrawBoxShadow(cairo_t* cr, Box box, double radius, const SoftShadow& shadow) {
  DrawSoftShadow(
      cr, box,
      [&](cairo_t* maskCr) {
        RoundedBoxPath(maskCr, box, radius);
        cairo_fill(maskCr);
      },
      shadow);
}
