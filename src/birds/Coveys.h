// The eleven coveys of a hunting area: placing them at the start of a hunt,
// their short walks toward better cover and their flight after a flush.
#pragma once

#include <cstdint>

struct GameState;

// Covey modes.
constexpr int16_t CoveyLooking = 0;  // scans its surroundings for better cover
constexpr int16_t CoveySettled = 1;  // rests on bird habitat
constexpr int16_t CoveyWalking = 2;  // takes one step toward its target

// Empties the game bag, places the coveys of area `location` (1..3) on bird
// habitat with their species and sizes, and names the species. Targets and
// modes keep the values of the previous hunt.
void InitCoveys(GameState& game, int16_t location);

// One movement step of covey `c`.
void CoveyAI(GameState& game, int c);

// Moves covey `c` away after a flush it survived.
void CoveyFlyAway(GameState& game, int c);
