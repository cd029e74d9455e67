// The hunting areas' map files, field1.map to field3.map, beside the program.
#pragma once

#include <cstdint>

#include "core/GameState.h"

// Reads field<area>.map into FieldMap and puts the field view at (0, 0).
// A missing file, one of the wrong length or a map that cannot be played
// leaves FieldMap, ViewX and ViewY as they were and returns false.
bool MapLoad(GameState& game, int16_t area);

// Whether the hunter's start square, cells 54..73 on both axes, holds an open
// cell (Passable 1) for his start-up draw to find.
bool HasHunterStartCell(const MapGrid<MapCell>& map);

// Whether cells 10..109 on both axes hold bird habitat (Habitat 2) for the
// coveys' start-up draw to find.
bool HasCoveyHabitat(const MapGrid<MapCell>& map);
