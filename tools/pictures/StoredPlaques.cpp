/*
 * Paints the panel's small brass-rimmed parchment plaques and the two pictures that can sit on
 * them. DrawPanelPlaque lays down a shadow, then a parchment face inset by the rim width, then a
 * bevel clipped to that face. An icon, if given, takes the top 42% of the face and the lines fill
 * the part below 44%; with no icon the lines are centred on the whole face. The rim goes on last.
 * Since the icon is any callable taking a context and a box, PaintMapIcon and PaintFieldIcon plug
 * in directly.
 */
#include "StoredPlaques.h"

#include "Brass.h"
#include "Lettering.h"
#include "Panels.h"
#include "Shadow.h"

namespace {

constexpr double kRimWidth = 3.0;
constexpr double kRadius = 6.0;
constexpr double kLineHeight = 10.5;
constexpr Rgb kInk = HexColour(0x4A2A10);
constexpr Rgb kMapPaper = HexColour(0xE9DDB0);
constexpr Rgb kMapGreen = HexColour(0x7E9A58);
constexpr Rgb kRoute = HexColour(0xB0301C);
constexpr Rgb kSky = HexColour(0xB8D0D8);
constexpr Rgb kMeadow = HexColour(0x8FA24A);
constexpr Rgb kHill = HexColour(0x6E7F3A);
constexpr Rgb kTrunk = HexColour(0x4A3018);
constexpr Rgb kCrown = HexColour(0x3F5E2A);

// The face bulges towards the light: bright at its top, shaded at its foot.
void PaintFaceBevel(cairo_t* cr, Box face) {
  cairo_save(cr);
  // The face's corner radius is reduced by the rim width so the clip follows the rim's inner
  // curve.
  RoundedBoxPath(cr, face, kRadius - kRimWidth);
  cairo_clip(cr);
  cairo_pattern_t* dome = cairo_pattern_create_linear(0, face.top, 0, face.Bottom());
  cairo_pattern_add_color_stop_rgba(dome, 0.0, 1, 1, 0.9, 0.35);
  cairo_pattern_add_color_stop_rgba(dome, 0.45, 1, 1, 0.9, 0.0);
  cairo_pattern_add_color_stop_rgba(dome, 1.0, 0.2, 0.1, 0.0, 0.35);
  cairo_set_source(cr, dome);
  cairo_paint(cr);
  cairo_pattern_destroy(dome);
  cairo_restore(cr);
}

Lettering PlaqueLettering() {
  Lettering words;
  words.family = "DejaVu Sans";
  words.bold = true;
  words.size = 9.5;
  words.colour = kInk;
  words.shadowColour = HexColour(0xFFF6DC);
  words.shadowAlpha = 0.7;
  words.shadowOffset = 0.8;
  return words;
}

void PaintLines(cairo_t* cr, Box area, const std::vector<const char*>& lines) {
  // Centres the block of lines vertically: with two lines of 10.5 the first starts 10.5 above the
  // area's centre.
  double top = area.CentreY() - kLineHeight * static_cast<double>(lines.size()) / 2;
  for (const char* line : lines) {
    // Each line is fitted on its own to the width less 4, so one long word shrinks only its own
    // line.
    Lettering words = FitLettering(cr, line, PlaqueLettering(), area.width - 4);
    DrawLettering(cr, Box{area.left, top, area.width, kLineHeight}, line, words);
    top += kLineHeight;
  }
}

}  // namespace

void DrawPanelPlaque(cairo_t* cr, Box box, const std::vector<const char*>& lines,
                     const PlaqueIcon& icon) {
  DrawBoxShadow(cr, box, kRadius, SoftShadow{1.5, 2.0, 2, 0.6});
  Box face = InsetBox(box, kRimWidth);
  PaintParchment(cr, face, kRadius - kRimWidth, 501);
  PaintFaceBevel(cr, face);
  if (icon) {
    icon(cr, Box{face.left + 3, face.top + 2, face.width - 6, face.height * 0.42});
    // Leaves a gap of 2% of the face between icon and text: on a 40-high face the icon ends 16.8
    // below the top and the text starts at 17.6.
    double top = face.top + face.height * 0.44;
    PaintLines(cr, Box{face.left, top, face.width, face.Bottom() - top}, lines);
  } else {
    PaintLines(cr, face, lines);
  }
  DrawBrassRim(cr, box, kRadius, kRimWidth);
}

void PaintMapIcon(cairo_t* cr, Box box) {
  // Each fold is 0.62 of the box height wide, so the three together span 1.86 heights centred on
  // the box; the map is 84% of the box high.
  double panel = box.height * 0.62;
  double left = box.CentreX() - panel * 1.5;
  double top = box.CentreY() - box.height * 0.42;
  double bottom = box.CentreY() + box.height * 0.42;
  cairo_save(cr);
  // Three folds in a zigzag, the middle one turned away from the light.
  auto sag = [](int edge) { return (edge % 2) * 1.5; };
  for (int fold = 0; fold < 3; ++fold) {
    double x = left + fold * panel;
    cairo_move_to(cr, x, top + sag(fold));
    cairo_line_to(cr, x + panel, top + sag(fold + 1));
    cairo_line_to(cr, x + panel, bottom + sag(fold + 1));
    cairo_line_to(cr, x, bottom + sag(fold));
    cairo_close_path(cr);
    SetColour(cr, fold == 1 ? ScaleColour(kMapPaper, 0.82) : kMapPaper);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 0.8);
    SetColour(cr, kInk, 0.8);
    cairo_stroke(cr);
  }
  EllipsePath(cr, left + panel * 0.9, box.CentreY() - 1, panel * 0.6, box.height * 0.18);
  SetColour(cr, kMapGreen, 0.8);
  cairo_fill(cr);
  double dashes[] = {1.6, 1.2};
  // The dash stays set until the restore below, so nothing drawn after this icon is dashed.
  cairo_set_dash(cr, dashes, 2, 0);
  cairo_set_line_width(cr, 1.1);
  cairo_move_to(cr, left + 2, bottom - 3);
  cairo_curve_to(cr, left + panel, bottom - 2, left + panel * 1.6, top + 2, left + panel * 2.6,
                 top + 4);
  SetColour(cr, kRoute);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void PaintFieldIcon(cairo_t* cr, Box box) {
  // The scene is 1.9 times as wide as the box is high, centred across it and inset a pixel at top
  // and bottom.
  Box scene{box.CentreX() - box.height * 0.95, box.top + 1, box.height * 1.9, box.height - 2};
  cairo_save(cr);
  RoundedBoxPath(cr, scene, 1.5);
  // The preserved path is filled as sky, and the clip trims the hill and the meadow rectangle,
  // which runs past the scene's foot.
  cairo_clip_preserve(cr);
  SetColour(cr, kSky);
  cairo_fill(cr);
  cairo_move_to(cr, scene.left, scene.top + scene.height * 0.55);
  cairo_curve_to(cr, scene.left + scene.width * 0.3, scene.top + scene.height * 0.25,
                 scene.left + scene.width * 0.6, scene.top + scene.height * 0.5, scene.Right(),
                 scene.top + scene.height * 0.4);
  cairo_line_to(cr, scene.Right(), scene.Bottom());
  cairo_line_to(cr, scene.left, scene.Bottom());
  cairo_close_path(cr);
  SetColour(cr, kHill);
  cairo_fill(cr);
  cairo_rectangle(cr, scene.left, scene.top + scene.height * 0.7, scene.width, scene.height);
  SetColour(cr, kMeadow);
  cairo_fill(cr);
  double treeX = scene.left + scene.width * 0.72;
  cairo_rectangle(cr, treeX - 0.8, scene.top + scene.height * 0.45, 1.6, scene.height * 0.4);
  SetColour(cr, kTrunk);
  cairo_fill(cr);
  EllipsePath(cr, treeX, scene.top + scene.height * 0.38, 3.2, 3.6);
  SetColour(cr, kCrown);
  cairo_fill(cr);
  cairo_restore(cr);
  // The outline is stroked after the restore, so it is not clipped and its full line width shows.
  cairo_set_line_width(cr, 0.8);
  RoundedBoxPath(cr, scene, 1.5);
  SetColour(cr, kInk, 0.8);
  cairo_stroke(cr);
}
