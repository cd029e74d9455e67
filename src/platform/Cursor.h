// The mouse pointer: its display count, its position and its confinement, all
// in the game's screen pixels.
#pragma once

#include "platform/Geometry.h"

// Raises (show) or lowers (hide) the display count and returns it; the
// pointer is hidden while the count is below 0.
int ShowPointer(bool show);

void SetPointerPosition(int x, int y);
Point PointerPosition();

// Keeps the pointer within the rectangle (right and bottom exclusive).
void ConfinePointer(Rect rectangle);
void ReleasePointer();
