// The help screen's opening page: what the game is and what the main
// menu's pictures and plaques lead to.
#include "HelpPageBodies.h"
#include "InfoScreenLook.h"
#include "scenery/scenes/MenuScenes.h"

namespace {

constexpr double kTextWidth = 310.0;

// Lines starting with "#" or "-" and words between asterisks use the same marking as the other
// help pages' texts, and DrawTextFlow takes it as is.
constexpr const char* kWelcome =
    "# Welcome to Thistlebrook\n"
    "Hunt the upland birds of the West over a good dog. On the main menu:\n"
    "- *Guns*: choose one of six shotguns.\n"
    "- *Kennel*: choose one of four dogs.\n"
    "- *Birds*: the ten game birds and their homes.\n"
    "- *Foothills*, *Mountains*, *Prairie*: go hunting, once you have chosen a gun and a "
    "dog.\n"
    "- *Options*: full screen, the mouse and aiming practice.\n"
    "In the field you walk with the mouse, work your dog with the paw buttons and shoot when "
    "the birds flush.";

}  // namespace

void PaintHelpIntroduction(cairo_t* cr, Box body) {
  DrawTextFlow(cr, Box{body.left, body.top, kTextWidth, body.height}, kWelcome, ParchmentText(13));
  // The side column starts 18 pixels right of the text. Its height of 0 is never used; only its
  // left, top and width are read.
  Box side{body.left + kTextWidth + 18, body.top + 6, body.width - kTextWidth - 18, 0};
  // The plate's height is 0.72 × its width. The caption goes 4 pixels below it, and the note 34
  // pixels below in a 100-pixel box.
  Box plate{side.left, side.top, side.width, side.width * 0.72};
  DrawInkPlate(cr, plate, PaintBirdScene);
  DrawInkCaption(cr, Box{side.left, plate.Bottom() + 4, side.width, 16},
                 "A cock pheasant in the stubble", 11.5);
  TextFlowStyle note = ParchmentText(13);
  DrawTextFlow(cr, Box{side.left, plate.Bottom() + 34, side.width, 100},
               "Click a picture above to turn to its page: *walking*, *your dog*, *shooting*, "
               "and the *map and keys*.",
               note);
}
