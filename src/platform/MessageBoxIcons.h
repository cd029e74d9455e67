// The message box's icons, painted in code as enamel badges in brass: the
// stop icon a red disc with a white cross, the exclamation icon an amber
// triangle with a dark exclamation mark.
#pragma once

#include "platform/Geometry.h"
#include "platform/MessageBoxPaint.h"
#include "platform/PlatformTypes.h"

// Paints the icon into the square `place` of the canvas; its soft shadow falls
// a few pixels below and right of it. MessageIcon::None paints nothing.
void PaintMessageIcon(paint::Canvas& canvas, Rect place, MessageIcon icon);
