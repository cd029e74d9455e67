/*
 * Builds the common pieces of the info screens from a few inputs. The lettering and text styles
 * are derived from one size. It also capitalises titles, puts the back plaque under its hotspot,
 * runs the evening light and grain pass, and frames an illustration and its caption. Most
 * functions hand fixed settings to the shared lettering, button, shadow and finish helpers.
 */
#include "InfoScreenLook.h"

#include <cctype>

#include "Buttons.h"
#include "Finish.h"
#include "Rgb.h"
#include "Shadow.h"
#include "scenery/common/GiltTooling.h"

Lettering GiltHeading(double size) {
  Lettering heading = GiltLettering(size);
  // Large headings, above size 24, get a blur of 3 on their shadow; smaller ones get 1.
  heading.shadowBlur = size > 24 ? 3 : 1;
  return heading;
}

Lettering LeatherLabel(double size, bool italic) {
  return Lettering{.size = size,
                   .bold = !italic,
                   .italic = italic,
                   .colour = italic ? HexColour(0xE8D2A8) : HexColour(0xFBEBC4),
                   .shadowOffset = 1.2,
                   .shadowAlpha = 0.85,
                   .shadowBlur = 1,
                   .shadowColour = HexColour(0x120604)};
}

TextFlowStyle ParchmentText(double size) {
  // All spacing follows the size. Size 13 gives lines of 16.9, paragraph gaps of 5.85 and headings
  // of 15.6.
  return TextFlowStyle{.size = size,
                       .lineHeight = size * 1.3,
                       .paragraphGap = size * 0.45,
                       .headingSize = size * 1.2};
}

std::string Capitals(const char* text) {
  std::string capitals(text);
  // Each byte is upper-cased on its own.
  for (char& letter : capitals) letter = static_cast<char>(std::toupper(letter));
  return capitals;
}

void DrawBackPlaque(cairo_t* cr, Rect hotspot, uint32_t seed) {
  DrawPlaqueButton(cr, BoxOf(hotspot), "Back", seed);
}

void FinishMenuPicture(Canvas& canvas, uint32_t seed) {
  AddEveningLight(canvas, 0.35);
  AddCanvasGrain(canvas, seed, 0.03);
}

void DrawInkPlate(cairo_t* cr, Box box, void (*picture)(cairo_t*, Box)) {
  DrawBoxShadow(cr, box, 0, SoftShadow{1.5, 2.0, 2, 0.45});
  cairo_save(cr);
  cairo_rectangle(cr, box.left, box.top, box.width, box.height);
  // The clip keeps the picture inside the plate.
  cairo_clip(cr);
  picture(cr, box);
  cairo_restore(cr);
  // The border is drawn after the clip is restored, so it is not clipped. The 0.5 inset centres
  // the 1 px line on whole pixels.
  Box edge = InsetBox(box, 0.5);
  cairo_rectangle(cr, edge.left, edge.top, edge.width, edge.height);
  cairo_set_line_width(cr, 1.0);
  SetColour(cr, HexColour(0x2A1A0C), 0.9);
  cairo_stroke(cr);
}

void DrawInkCaption(cairo_t* cr, Box box, const char* text, double size) {
  Lettering caption{.size = size,
                    .italic = true,
                    .colour = HexColour(0x3A2412),
                    .shadowOffset = 0.0,
                    .shadowAlpha = 0.0};
  // The caption's lettering is fitted to the box's width before it is drawn.
  DrawLettering(cr, box, text, FitLettering(cr, text, caption, box.width));
}
