// The hunting screen's side panel (x 480 to 639): walnut boards, a leather
// pad carrying the dog's paw buttons and its status box, the framed wind
// box, and the Game Bag, Map View and Exit buttons, each under its hotspot.
#pragma once

#include <cairo.h>

enum class PanelButtons {
  Dark,  // as stored: paw buttons unlit, the view button labelled Map View
  Lit,   // every paw button lit and the view button labelled Field View
};

// Paints the panel with its buttons and the frames of the status box and
// the wind box; what lies inside those two boxes is the caller's.
void PaintSidePanel(cairo_t* cr, PanelButtons buttons);
