// The kennel's skill board: a leather panel framing the game's yellow skill
// bars, each over a dark recessed track, and its two dark number boxes.
#include <algorithm>

#include "Brass.h"
#include "GunAndKennelScreens.h"
#include "Panels.h"
#include "scenery/common/GiltTooling.h"
#include "state/ScreenLayout.h"

namespace gunkennel {

namespace {

constexpr int kBars = 3;
constexpr int kMostPoints = 8;
constexpr const char* kBarNames[kBars] = {"Reach", "Staunchness", "Speed"};
constexpr double kLabelGap = 7.0;

Box SkillBox(int index) {
  return BoxOf(layout::kDogSkills[index]);
}

double TrackLength() {
  return kMostPoints * layout::kSkillBarPixelsPerPoint;
}

Box BoardBox() {
  double left = SkillBox(3).left - 74;
  double right = layout::kSkillBarLeft + TrackLength() + 58;
  return Box{left, 16, right - left, SkillBox(4).Bottom() + 20 - 16};
}

// Right-aligned so every label ends just short of where its bar begins.
void PaintLabel(cairo_t* cr, const char* text, double right, double centreY) {
  Lettering style = GiltLettering(12.5);
  double width = LetteringWidth(cr, text, style);
  DrawLettering(cr, Box{right - width - 1, centreY - 9, width + 2, 18}, text, style);
}

// A groove cut into the leather: dark, shadowed along its top and left edge,
// catching the light on its lower lip.
void PaintRecess(cairo_t* cr, Box box) {
  cairo_rectangle(cr, box.left, box.top, box.width, box.height);
  SetColour(cr, HexColour(0x140A05));
  cairo_fill(cr);
  cairo_set_line_width(cr, 1.0);
  cairo_move_to(cr, box.left + 0.5, box.Bottom());
  cairo_line_to(cr, box.left + 0.5, box.top + 0.5);
  cairo_line_to(cr, box.Right(), box.top + 0.5);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.8);
  cairo_stroke(cr);
  cairo_move_to(cr, box.left - 0.5, box.Bottom() + 0.5);
  cairo_line_to(cr, box.Right() + 0.5, box.Bottom() + 0.5);
  cairo_line_to(cr, box.Right() + 0.5, box.top - 0.5);
  cairo_set_source_rgba(cr, 1, 0.85, 0.6, 0.35);
  cairo_stroke(cr);
}

void PaintSkillTrack(cairo_t* cr, int bar) {
  Box place = SkillBox(bar);
  Box track{double(layout::kSkillBarLeft) - 2, place.top - 2, TrackLength() + 4,
            double(layout::kSkillBarHeight) + 4};
  PaintRecess(cr, track);
  // Faint notches, one per skill point, so the points can be counted.
  for (int point = 1; point < kMostPoints; ++point) {
    double x = layout::kSkillBarLeft + point * layout::kSkillBarPixelsPerPoint + 0.5;
    cairo_move_to(cr, x, track.top + 2);
    cairo_line_to(cr, x, track.Bottom() - 2);
  }
  cairo_set_line_width(cr, 1.0);
  cairo_set_source_rgba(cr, 0.85, 0.7, 0.4, 0.22);
  cairo_stroke(cr);
  PaintLabel(cr, kBarNames[bar], layout::kSkillBarLeft - kLabelGap, place.CentreY());
}

void PaintNumberBox(cairo_t* cr, int index, const char* label) {
  Box box = SkillBox(index);
  DrawBrassRim(cr, InsetBox(box, -3), 3, 3);
  PaintRecess(cr, box);
  PaintLabel(cr, label, box.left - kLabelGap, box.CentreY());
}

}  // namespace

void PaintSkillBoard(cairo_t* cr) {
  Box board = BoardBox();
  PaintGuardedLeatherPanel(cr, board, 981);
  DrawLettering(cr, Box{board.left, board.top + 22, board.width, 30}, "Field Record",
                GiltLettering(22));
  Lettering note = GiltLettering(11);
  note.bold = false;
  note.italic = true;
  DrawLettering(cr, Box{board.left, board.top + 48, board.width, 16}, "of the chosen dog", note);
  for (int bar = 0; bar < kBars; ++bar) PaintSkillTrack(cr, bar);
  PaintNumberBox(cr, 3, "Hunts");
  PaintNumberBox(cr, 4, "Coveys");
}

}  // namespace gunkennel
