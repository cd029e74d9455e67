// The hunting areas' map files, field1.map to field3.map, beside the program.
#pragma once

#include <cstdint>

#include "state/GameState.h"

// Reads field<area>.map into FieldMap and puts the field view at (0, 0).
// A missing file, one of the wrong length or a map that cannot be played
// leaves FieldMap, ViewX and ViewY as they were and returns false.
bool MapLoad(GameState& game, int16_t area);
