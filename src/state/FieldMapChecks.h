// What a field map must hold for a hunt to be placed on it.
#pragma once

#include "state/GameState.h"

// Whether the hunter's start square, cells 54..73 on both axes, holds an open
// cell (Passable 1) for his start-up draw to find.
bool HasHunterStartCell(const MapGrid<MapCell>& map);

// Whether cells 10..109 on both axes hold bird habitat (Habitat 2) for the
// coveys' start-up draw to find.
bool HasCoveyHabitat(const MapGrid<MapCell>& map);
