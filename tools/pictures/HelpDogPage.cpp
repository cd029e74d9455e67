// Help page 2: working the dog with the paw buttons, and how pointing and
// flushing breeds differ.
#include <string>

#include "HelpPageBodies.h"
#include "InfoScreenLook.h"
#include "StoredPawButton.h"
#include "scenery/dogs/DogBreeds.h"
#include "scenery/dogs/PointingDog.h"
#include "scenery/land/Grass.h"
#include "scenery/land/SkiesAndRanges.h"

namespace {

// The breeds column starts 18 pixels beyond this width, in PaintHelpDog.
constexpr double kCommandsWidth = 236.0;
constexpr double kButtonSize = 38.0;

struct Command {
  const char* word;
  const char* meaning;
};

// The buttons as they stand on the hunting panel, top to bottom.
constexpr Command kCommands[] = {
    {"Stay", "The dog stays where it is. This also calls off a point."},
    {"Hunt", "Sends the dog out ahead of you to search for birds."},
    {"Come", "Calls the dog back to you."},
    {"Heel", "When it waits at your side: walk on with you."},
    {"Flush", "When it points: go in and put the birds up."},
};

constexpr const char* kBreeds =
    "# Pointing and flushing\n"
    "The *English Pointer* and *English Setter* point a covey and hold it until you press "
    "*Flush*.\n"
    "The *Springer Spaniel* and *Labrador* flush the birds as soon as they find them, so keep "
    "up with them.\n"
    "Every hunt, and every covey found, makes a dog better.";

// The intro uses the 13-point style, and the meanings use the 12-point style with 14.5-pixel
// lines. The height left below the intro is split into five equal rows, one per command. The
// button is centred in its row.
void PaintCommands(cairo_t* cr, Box column) {
  TextFlowStyle text = ParchmentText(12);
  text.lineHeight = 14.5;
  double y = DrawTextFlow(cr, column,
                          "# Your Dog\nA dog starts every hunt staying. Command it with the "
                          "paw buttons:",
                          ParchmentText(13));
  double row = (column.Bottom() - y) / 5;
  for (const Command& command : kCommands) {
    double top = y + (row - kButtonSize) / 2;
    DrawPawButton(cr, Box{column.left, top, kButtonSize, kButtonSize}, command.word, false);
    double left = column.left + kButtonSize + 10;
    double width = column.Right() - left;
    // Only the meaning is measured, but the drawn line also carries the "*word:* " prefix. Its box
    // is centred on the row's middle, raised 1 pixel.
    double height = MeasureTextFlow(cr, width, command.meaning, text);
    std::string line = std::string("*") + command.word + ":* " + command.meaning;
    DrawTextFlow(cr, Box{left, y + row / 2 - height / 2 - 1, width, height}, line.c_str(), text);
    y += row;
  }
}

void PaintPointerVignette(cairo_t* cr, Box box) {
  PaintSky(cr, box, HexColour(0x8EA8C8), HexColour(0xDCCCA4), HexColour(0xEED8A8));
  // Three blades per pixel of width. The grass box starts 60% of the way down and is 45% of the
  // height tall, so it runs 5% past the plate's bottom.
  const GrassStyle grass{.bladeCount = static_cast<int>(box.width * 3),
                         .farHeight = 2,
                         .nearHeight = box.height * 0.25,
                         .bladeWidth = 1.0,
                         .lean = 0.2,
                         .dark = HexColour(0x7A5E28),
                         .light = HexColour(0xF0D080),
                         .seedHeadShare = 0.08,
                         .seedHead = HexColour(0xF6E4A8),
                         .seed = 611};
  PaintGrass(cr, Box{box.left, box.top + box.height * 0.6, box.width, box.height * 0.45}, grass);
  const DogLook pointer{.coat = HexColour(0xF4EEE2),
                        .patches = HexColour(0x6A3418),
                        .outline = HexColour(0x2A1A10),
                        .seed = 612};
  // The pointer's spot is 27% across and 90% down, and its size is 95% of the plate's height.
  PaintPointingDog(cr, Spot{box.left + box.width * 0.27, box.top + box.height * 0.9},
                   box.height * 0.95, false, pointer);
  DogPainting spaniel{.breed = 3, .pose = DogPose::Running, .facingRight = true};
  // The running dog takes a box from 58% across and 30% down, 38% of the width and 62% of the
  // height.
  PaintDog(cr, spaniel, box.left + box.width * 0.58, box.top + box.height * 0.3, box.width * 0.38,
           box.height * 0.62);
}

void PaintBreeds(cairo_t* cr, Box column) {
  // The caption sits 2 pixels under the 84-pixel plate, and the breed text starts 22 pixels under
  // it.
  Box plate{column.left, column.top + 4, column.width, 84};
  DrawInkPlate(cr, plate, PaintPointerVignette);
  DrawInkCaption(cr, Box{column.left, plate.Bottom() + 2, column.width, 15},
                 "A pointer on point, a springer on the move", 11);
  DrawTextFlow(cr, Box{column.left, plate.Bottom() + 22, column.width, 180}, kBreeds,
               ParchmentText(12.5));
}

}  // namespace

// The right column starts 18 pixels past the commands column and takes the rest of the body's
// width.
void PaintHelpDog(cairo_t* cr, Box body) {
  PaintCommands(cr, Box{body.left, body.top, kCommandsWidth, body.height});
  double left = body.left + kCommandsWidth + 18;
  PaintBreeds(cr, Box{left, body.top, body.Right() - left, body.height});
}
