// The gun screens, the gun safety page and the kennel screens, and the lodge
// pieces they share.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>

#include "Canvas.h"
#include "Lettering.h"
#include "Shadow.h"
#include "Shapes.h"

namespace gunkennel {

// art/ifg00.bmp .. ifg06.bmp: the gun cabinet, gun n marked in ifg0n.
bool MakeGunScreens(const std::filesystem::path& outputDir);
// art/10c.bmp: the framed notice of gun safety rules.
bool MakeGunSafetyPage(const std::filesystem::path& outputDir);
// art/ifd01.bmp .. ifd04.bmp: the kennel, dog n marked in ifd0n.
bool MakeKennelScreens(const std::filesystem::path& outputDir);

// Panelled wall down to a moulded rail at `railTop`, darker wainscot below.
void PaintLodgeWall(cairo_t* cr, double railTop, uint32_t seed);

// A leather panel with brass corner guards, for titles and boards.
void PaintGuardedLeatherPanel(cairo_t* cr, Box panel, uint32_t seed);

// Gun 1..6 lying muzzle right in `box`, over its soft shadow (or glow).
void PaintGunWithShadow(cairo_t* cr, int gun, Box box, const SoftShadow& shadow);

// Dark ink on parchment or paper.
Lettering InkLettering(double size);

// A plaque button like the main menu's, its label on two lines.
void DrawTwoLinePlaque(cairo_t* cr, Box box, const char* upper, const char* lower, uint32_t seed);

// A walnut frame filling the ring between `outer` and `inner`, lit on its
// top and left, with a gilt slip along the inside edge.
void PaintWalnutFrame(cairo_t* cr, Box outer, Box inner, uint32_t seed);

// A glowing gilt border just inside a hotspot: the mark of the choice.
void PaintChosenBorder(cairo_t* cr, Box hotspot);

// The kennel's plank floor, running back to the wall, across `area`.
void PaintKennelFloor(cairo_t* cr, Box area);

// An oval braided rag rug lying on the floor round `centre`.
void PaintBraidedRug(cairo_t* cr, Spot centre, double radiusX, double radiusY, uint32_t seed);

// The kennel's board of skills and counts, laid out round the places where
// the game draws its bars and numbers.
void PaintSkillBoard(cairo_t* cr);

// Paints `source` over the whole of `target`: each marked variant of a screen
// starts from one shared background.
void CopyPicture(Canvas& target, const Canvas& source);

// The last passes every menu screen gets: canvas grain and evening light.
// A screen's variants share one finished background, so the mark of the
// choice, painted after, stands out a little brighter than its neighbours.
void FinishPicture(Canvas& canvas, uint32_t seed);

}  // namespace gunkennel
