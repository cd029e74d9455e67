// The five 128x96 pictures of the dog's state for the hunting panel's status
// box, side by side in the order of the dog's states: pointing, hunting,
// coming, heeling and staying.
#pragma once

#include "Canvas.h"

// Paints dog `breed`'s five pictures into the sheet, the first with its
// top-left corner at (0, top), each next one 128 pixels to the right.
void PaintDogStatusPictures(Canvas& sheet, int breed, int top);
