// What each hunting area's tile sheet shows: its ground and terrains, and
// the plants and rocks of its cover sprites, all seen from straight above.
#pragma once

#include <cairo.h>

#include "AreaTerrain.h"
#include "TileGround.h"

AreaGround MakeFoothillsGround();
AreaGround MakeMountainGround();
AreaGround MakePrairieGround();

// Paints cover sprite `role` centred in a 96 x 96 picture: the plant or rock
// on `body`, the shade it casts on the ground on `shadow`.
void PaintFoothillsCover(terrain::CoverSprite role, cairo_t* body, cairo_t* shadow);
void PaintMountainCover(terrain::CoverSprite role, cairo_t* body, cairo_t* shadow);
void PaintPrairieCover(terrain::CoverSprite role, cairo_t* body, cairo_t* shadow);
