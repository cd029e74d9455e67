// What marking a covey found should make of the flock: birds 1 to `count`
// (at most the flock's last entry) get spots of 0..32, X then Y, drawn from a
// random source seeded with `seed` and rounded halves to even; everything
// else is kept. Shared by the tests of the scan and of its two callers.
#pragma once

#include <array>
#include <cstdint>

#include "state/GameState.h"

std::array<FlushBird, 9> ExpectedMarkedFlock(const std::array<FlushBird, 9>& before, uint32_t seed,
                                             int count);
