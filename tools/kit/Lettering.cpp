/*
 * Draws and measures text with Cairo's toy font API. Each call selects its own face from the
 * Lettering style inside a save/restore, so the caller's font state is untouched. DrawLettering
 * works out a baseline origin, then paints the optional soft shadow, the outline stroke and the
 * plain or gradient fill, in that order. LetteringWidth and FitLettering give the measurements
 * callers use to size boxes and shrink labels.
 */
#include "Lettering.h"

#include <string>

#include "Shadow.h"

namespace {

void SelectFace(cairo_t* cr, const Lettering& style) {
  cairo_select_font_face(cr, style.family,
                         style.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                         style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, style.size);
}

double CapitalHeight(cairo_t* cr) {
  cairo_text_extents_t extents;
  cairo_text_extents(cr, "H", &extents);
  // y_bearing is negative above the baseline, so negating it gives the height of a capital.
  return -extents.y_bearing;
}

// Lays the text's outline into the current path; letter by letter when
// tracking widens the spacing (spaced capitals are plain ASCII).
void TextPath(cairo_t* cr, double x, double baseline, const char* text, const Lettering& style) {
  if (style.tracking == 0.0) {
    cairo_move_to(cr, x, baseline);
    cairo_text_path(cr, text);
    return;
  }
  std::string letters(text);
  // Each byte is laid and measured on its own, and the pen moves on by that byte's advance plus
  // the tracking.
  for (size_t i = 0; i < letters.size(); ++i) {
    char letter[2] = {letters[i], 0};
    cairo_move_to(cr, x, baseline);
    cairo_text_path(cr, letter);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, letter, &extents);
    x += extents.x_advance + style.tracking;
  }
}

void FillLetters(cairo_t* cr, double top, double baseline, const Lettering& style) {
  if (!style.graded) {
    SetColour(cr, style.colour);
    cairo_fill_preserve(cr);
    return;
  }
  // The gradient runs vertically in user space from the capital top to the baseline, matching the
  // positions DrawLettering passes.
  cairo_pattern_t* gilt = cairo_pattern_create_linear(0, top, 0, baseline);
  AddColourStop(gilt, 0.0, style.colour);
  AddColourStop(gilt, 1.0, style.lowerColour);
  cairo_set_source(cr, gilt);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(gilt);
}

// The letters' shadow, outline included, falling down and to the right.
void DrawLetteringShadow(cairo_t* cr, Box bounds, Spot origin, const char* text,
                         const Lettering& style) {
  SoftShadow shadow{style.shadowOffset, style.shadowOffset, style.shadowBlur, style.shadowAlpha,
                    style.shadowColour};
  auto letters = [&](cairo_t* maskCr) {
    // The mask is drawn on its own context, so the face has to be selected again there.
    SelectFace(maskCr, style);
    TextPath(maskCr, origin.x, origin.y, text, style);
    // Stroking before filling lets the shadow take in the outline's width too.
    if (style.outlineWidth > 0) {
      cairo_set_line_width(maskCr, style.outlineWidth);
      cairo_stroke_preserve(maskCr);
    }
    cairo_fill(maskCr);
  };
  DrawSoftShadow(cr, bounds, letters, shadow);
}

}  // namespace

double LetteringWidth(cairo_t* cr, const char* text, const Lettering& style) {
  cairo_save(cr);
  SelectFace(cr, style);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text, &extents);
  cairo_restore(cr);
  double letters = static_cast<double>(std::string(text).size());
  // Tracking is added between letters only, so five bytes with tracking 2 add 8 pixels.
  return extents.width + style.tracking * (letters > 1 ? letters - 1 : 0);
}

Lettering FitLettering(cairo_t* cr, const char* text, Lettering style, double maxWidth) {
  double width = LetteringWidth(cr, text, style);
  // This assumes width grows in proportion to size. A width of 120 against a maximum of 90 scales
  // the size by 0.75.
  if (width > maxWidth) style.size *= maxWidth / width;
  return style;
}

void DrawLettering(cairo_t* cr, Box box, const char* text, const Lettering& style) {
  cairo_save(cr);
  SelectFace(cr, style);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text, &extents);
  double capital = CapitalHeight(cr);
  // Subtracting x_bearing moves the pen so the ink, rather than the advance box, is centred.
  // Adding half the capital height puts capitals midway in the box.
  Spot origin{box.CentreX() - LetteringWidth(cr, text, style) / 2 - extents.x_bearing,
              box.CentreY() + capital / 2};
  // cairo_text_path appends to the current path, so any path left by the caller is cleared first.
  cairo_new_path(cr);
  if (style.shadowAlpha > 0)
    DrawLetteringShadow(cr, InsetBox(box, -style.size), origin, text, style);
  TextPath(cr, origin.x, origin.y, text, style);
  if (style.outlineWidth > 0) {
    SetColour(cr, style.outlineColour);
    cairo_set_line_width(cr, style.outlineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The fill comes after the stroke and covers the inner half of the outline, leaving only its
    // outer half showing.
    cairo_stroke_preserve(cr);
  }
  FillLetters(cr, origin.y - capital, origin.y, style);
  cairo_new_path(cr);
  cairo_restore(cr);
}
