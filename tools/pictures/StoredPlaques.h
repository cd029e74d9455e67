// The hunting panel's word buttons: parchment plaques in brass rims like the
// menus' buttons, small enough for the panel, with the words stacked on two
// lines and, on the view buttons, a little picture above them.
#pragma once

#include <cairo.h>

#include <functional>
#include <vector>

#include "Shapes.h"

// Paints a small picture centred in the given box.
using PlaqueIcon = std::function<void(cairo_t*, Box)>;

// Everything but the soft shadow lies inside `box`; without an icon the
// lines are centred on the face.
void DrawPanelPlaque(cairo_t* cr, Box box, const std::vector<const char*>& lines,
                     const PlaqueIcon& icon);

// The view buttons' pictures: a folded map, and a patch of field with a tree.
void PaintMapIcon(cairo_t* cr, Box box);
void PaintFieldIcon(cairo_t* cr, Box box);
