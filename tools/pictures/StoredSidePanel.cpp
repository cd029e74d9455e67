/*
 * Paints the side panel to the right of the field, back to front. It lays walnut boards, a dark
 * moulding at the join and the stitched leather pad with its shadow, then nameplates and brass
 * bezels round the status and wind boxes, then the buttons. Button places come from the screen
 * layout tables, so each picture lands under its hotspot. The PanelButtons choice switches the paw
 * buttons and the view plaque together.
 */
#include "StoredSidePanel.h"

#include "Brass.h"
#include "Panels.h"
#include "Pixels.h"
#include "Shadow.h"
#include "StoredPawButton.h"
#include "StoredPlaques.h"
#include "Textures.h"
#include "state/ScreenLayout.h"
#include "state/SheetLayout.h"

namespace {

constexpr double kPanelLeft = sheet::kFieldShownSize;
constexpr double kWindSize = 68;
constexpr double kBezel = 4;
constexpr Box kLeatherPad{486, 4, 150, 334};
constexpr WoodColours kWalnut{HexColour(0x6A4224), HexColour(0x2C170A)};
constexpr Rgb kLeather = HexColour(0x5A2A1A);

constexpr const char* kCommandWords[] = {"Stay", "Hunt", "Come", "Heel", "Flush"};

// These enumerators index layout::kPlayScreen, so their order must match that table's; kViewButton
// is 1, the entry the stored-pictures code copies onto the sheet.
enum PlayButton { kExit, kViewButton, kGameBag };

// A dark moulding where the field ends and the panel begins.
void PaintDivider(cairo_t* cr) {
  // The gradient spans the same 6 pixels as the moulding's rectangle, from dark at the field's
  // edge to a bright lip before the panel.
  cairo_pattern_t* moulding = cairo_pattern_create_linear(kPanelLeft, 0, kPanelLeft + 6, 0);
  AddColourStop(moulding, 0.0, HexColour(0x120904));
  AddColourStop(moulding, 0.6, HexColour(0x3A2210));
  AddColourStop(moulding, 0.85, HexColour(0x8A6238));
  AddColourStop(moulding, 1.0, HexColour(0x24140A));
  cairo_rectangle(cr, kPanelLeft, 0, 6, layout::kScreenHeight);
  cairo_set_source(cr, moulding);
  cairo_fill(cr);
  cairo_pattern_destroy(moulding);
}

// Plain stitched leather: the buttons sit close to its edges, so it has
// none of the tooled border of the menus' panels.
void PaintLeatherPad(cairo_t* cr) {
  Box pad = kLeatherPad;
  DrawBoxShadow(cr, pad, 8, SoftShadow{2, 3, 4, 0.6});
  // The texture is the pad's size and is placed at its top-left, so it maps pixel for pixel onto
  // the pad.
  Image leather =
      MakeLeatherTexture(static_cast<int>(pad.width), static_cast<int>(pad.height), 701, kLeather);
  cairo_save(cr);
  RoundedBoxPath(cr, pad, 8);
  SetTextureSource(cr, leather, pad.left, pad.top);
  cairo_fill(cr);
  cairo_pattern_t* light =
      cairo_pattern_create_linear(pad.left, pad.top, pad.Right(), pad.Bottom());
  cairo_pattern_add_color_stop_rgba(light, 0.0, 1, 0.85, 0.6, 0.12);
  cairo_pattern_add_color_stop_rgba(light, 1.0, 0, 0, 0, 0.25);
  RoundedBoxPath(cr, pad, 8);
  cairo_set_source(cr, light);
  cairo_fill(cr);
  cairo_pattern_destroy(light);
  cairo_restore(cr);
  PaintStitching(cr, InsetBox(pad, 3.5), 5, 0.75);
}

// A brass frame whose opening is exactly `opening`.
void PaintBezel(cairo_t* cr, Box opening) {
  // A negative inset grows the frame outward by the bezel width, so the rim's inner edge meets the
  // opening and covers nothing inside it.
  Box frame = InsetBox(opening, -kBezel);
  DrawBoxShadow(cr, frame, 4, SoftShadow{1.5, 2, 3, 0.6});
  DrawBrassRim(cr, frame, 4, kBezel);
  for (double x : {frame.left + 2, frame.Right() - 2})
    for (double y : {frame.top + 2, frame.Bottom() - 2}) DrawRivet(cr, x, y, 1.6);
}

void PaintPawButtons(cairo_t* cr, bool lit) {
  for (size_t i = 0; i < layout::kDogCommand.size(); ++i)
    DrawPawButton(cr, BoxOf(layout::kDogCommand[i]), kCommandWords[i], lit);
}

void PaintPlayButtons(cairo_t* cr, bool fieldView) {
  DrawPanelPlaque(cr, BoxOf(layout::kPlayScreen[kExit]), {"Exit"}, nullptr);
  DrawPanelPlaque(cr, BoxOf(layout::kPlayScreen[kGameBag]), {"Game", "Bag"}, nullptr);
  // The lit panel carries Field View and the dark one Map View, matching PanelButtons.
  if (fieldView)
    DrawPanelPlaque(cr, BoxOf(layout::kPlayScreen[kViewButton]), {"Field", "View"}, PaintFieldIcon);
  else
    DrawPanelPlaque(cr, BoxOf(layout::kPlayScreen[kViewButton]), {"Map", "View"}, PaintMapIcon);
}

}  // namespace

void PaintSidePanel(cairo_t* cr, PanelButtons buttons) {
  // The panel runs from the field's right edge to the screen's right edge and down the full
  // height.
  Box panel{kPanelLeft, 0, layout::kScreenWidth - kPanelLeft, layout::kScreenHeight};
  PaintWoodPanelling(cr, panel, 40, 702, kWalnut);
  PaintDivider(cr);
  PaintLeatherPad(cr);
  DrawNameplate(cr, Box{526, 13, 64, 17}, "Dog", 11);
  PaintBezel(cr, BoxOf(layout::kStatusBox));
  Box wind{double(layout::kWindBox.x), double(layout::kWindBox.y), kWindSize, kWindSize};
  PaintBezel(cr, wind);
  DrawNameplate(cr, Box{wind.CentreX() - 22, wind.Bottom() + 7, 44, 14}, "Wind", 9);
  bool lit = buttons == PanelButtons::Lit;
  PaintPawButtons(cr, lit);
  PaintPlayButtons(cr, lit);
}
