// Help page 3: the shooting scene, the shells of each gun and the game bag.
#include "HelpPageBodies.h"
#include "InfoScreenLook.h"
#include "scenery/guns/Shotgun.h"
#include "scenery/help/HelpShootingSketch.h"

namespace {

// Width of the text column. The plate and the shell rows fill what is left of the body to its
// right, after an 18 px gap.
constexpr double kTextWidth = 292.0;

// The page's running text, in the form DrawTextFlow reads: a "# " line for the heading, "*" pairs
// around marked words, and a newline between paragraphs.
constexpr const char* kShooting =
    "# Shooting\n"
    "When a covey flushes, the view turns to the shooting scene and the birds rise and fly "
    "off.\n"
    "*Move the mouse* to swing the gun: the view pans after it, the faster the farther the "
    "pointer is from the middle.\n"
    "*Click* to fire. The shot goes where the *bead* at the muzzle points.\n"
    "The scene ends when the birds are gone, two seconds after your last shell, or when you "
    "press *Esc*. Birds that get away settle somewhere else.\n"
    "Birds you hit fall in a puff of feathers and go into your *game bag*, shown after every "
    "flush and with the *Game Bag* button.";

// A row of shells lying side by side, as many as the gun holds.
void PaintShells(cairo_t* cr, Spot first, int count) {
  // Each shell lies 15 px right of the one before, all with the same length and angle, so three
  // shells start within 30 px of the first.
  for (int shell = 0; shell < count; ++shell)
    PaintShell(cr, Spot{first.x + shell * 15.0, first.y}, 34, -1.5708);
}

void PaintShellRow(cairo_t* cr, Box row, int count, const char* guns) {
  // The shells start 8 px in and sit 2 px above the row's foot. The words start 56 px in, past the
  // shells.
  PaintShells(cr, Spot{row.left + 8, row.Bottom() - 2}, count);
  TextFlowStyle text = ParchmentText(12);
  DrawTextFlow(cr, Box{row.left + 56, row.top + 4, row.width - 56, row.height}, guns, text);
}

}  // namespace

void PaintHelpShooting(cairo_t* cr, Box body) {
  DrawTextFlow(cr, Box{body.left, body.top, kTextWidth, body.height}, kShooting, ParchmentText(13));
  // With the help body at 492 px wide (the 524 px page less two 16 px margins), this column is 492
  // - 292 - 18 = 182 px wide, and the plate is about 131 px high.
  double left = body.left + kTextWidth + 18;
  double width = body.Right() - left;
  Box plate{left, body.top + 4, width, width * 0.72};
  DrawInkPlate(cr, plate, PaintShootingSketch);
  DrawInkCaption(cr, Box{left, plate.Bottom() + 3, width, 15}, "The bead on the leading bird",
                 11.5);
  // The first shell row starts 28 px under the plate, leaving room for the 15 px caption. The
  // second row is 48 px lower: the row's 38 px plus a 10 px gap.
  double y = plate.Bottom() + 28;
  PaintShellRow(cr, Box{left, y, width, 38}, 3, "*Guns 1 to 5*: three shells");
  PaintShellRow(cr, Box{left, y + 48, width, 38}, 2, "*The double, gun 6*: two shells");
}
