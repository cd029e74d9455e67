// Framed pictures hung on the lodge wall: a walnut moulding with a gilt slip
// round a painted scene, and a brass nameplate for its caption.
#pragma once

#include <cairo.h>

#include <functional>

#include "Shapes.h"

// Paints the scene into the given box; the frame has clipped to it.
using ScenePainter = std::function<void(cairo_t*, Box)>;

// Everything but the soft shadow lies inside `box`.
void DrawFramedPicture(cairo_t* cr, Box box, const ScenePainter& scene, const char* caption);
