// Help page 1: walking the hunter over the field.
#include "HelpPageBodies.h"
#include "InfoScreenLook.h"
#include "scenery/help/HelpFieldSketch.h"
#include "scenery/help/HelpSketches.h"

namespace {

// Width of the text column. In the 492 px help body this leaves 492 - 290 - 18 = 184 px for the
// picture column, so the plate is about 129 px high.
constexpr double kTextWidth = 290.0;

constexpr const char* kWalking =
    "# Walking\n"
    "*Click on the field* where you want to go. The hunter plans his own route around water, "
    "cliffs, thickets and other ground he cannot cross, and walks it. A new click while he "
    "walks sets a new course.\n"
    "Over the field the pointer shows *boot prints* where he can walk and a *barred circle* "
    "where he cannot.\n"
    "*Right-click* on the field to turn the hunter towards the pointer without taking a step.\n"
    "The view follows him, and you hear the ground underfoot: grass, gravel, brush or snow.\n"
    "Walk right up to a covey and you flush it yourself, so be ready!";

// A picture of one pointer or button with its meaning beside it.
void PaintLegendRow(cairo_t* cr, Box row, void (*icon)(cairo_t*, Box), const char* meaning) {
  // The icon gets a square at the row's left, as wide as the row is high.
  icon(cr, Box{row.left, row.top, row.height, row.height});
  TextFlowStyle text = ParchmentText(12);
  // The text is measured first so it can be centred on the row, in the width left 8 px past the
  // icon.
  double height = MeasureTextFlow(cr, row.width - row.height - 8, meaning, text);
  DrawTextFlow(cr,
               Box{row.left + row.height + 8, row.CentreY() - height / 2,
                   row.width - row.height - 8, height},
               meaning, text);
}

void BootsIcon(cairo_t* cr, Box box) {
  // The boot pointer is drawn at 0.9 of the square's height, and the no-entry sign at 0.4 of it.
  PaintBootPointer(cr, Spot{box.CentreX(), box.CentreY()}, box.height * 0.9);
}

void NoEntryIcon(cairo_t* cr, Box box) {
  PaintNoEntrySign(cr, Spot{box.CentreX(), box.CentreY()}, box.height * 0.4);
}

void LeftClickIcon(cairo_t* cr, Box box) {
  // Both mouse icons are the same sketch, inset 3 px in the square, differing only in which button
  // is shown.
  PaintMouseSketch(cr, InsetBox(box, 3), MouseButton::Left);
}

void RightClickIcon(cairo_t* cr, Box box) {
  PaintMouseSketch(cr, InsetBox(box, 3), MouseButton::Right);
}

}  // namespace

void PaintHelpWalking(cairo_t* cr, Box body) {
  DrawTextFlow(cr, Box{body.left, body.top, kTextWidth, body.height}, kWalking, ParchmentText(13));
  double left = body.left + kTextWidth + 18;
  double width = body.Right() - left;
  Box plate{left, body.top + 4, width, width * 0.7};
  DrawInkPlate(cr, plate, PaintFieldRouteSketch);
  DrawInkCaption(cr, Box{left, plate.Bottom() + 3, width, 15}, "The route goes round the pond",
                 11.5);
  // The legend starts 24 px under the plate, clear of the caption below it.
  double y = plate.Bottom() + 24;
  struct Legend {
    void (*icon)(cairo_t*, Box);
    const char* meaning;
  };
  constexpr Legend kLegend[] = {{LeftClickIcon, "Left button: walk there"},
                                {RightClickIcon, "Right button: turn"},
                                {BootsIcon, "You can walk here"},
                                {NoEntryIcon, "No way through here"}};
  // Rows are 28 px high with a 3 px gap, so the four rows take 4 * 28 + 3 * 3 = 121 px below the
  // first row's top.
  constexpr double kRow = 28.0;
  for (const Legend& legend : kLegend) {
    // Rows are indented 4 px from the plate's left edge.
    PaintLegendRow(cr, Box{left + 4, y, width - 4, kRow}, legend.icon, legend.meaning);
    y += kRow + 3;
  }
}
