// Last passes over a finished picture that make it read as painted rather
// than drawn: a faint canvas grain and the evening light across it.
#pragma once

#include <cstdint>

#include "Canvas.h"

// Varies every pixel's brightness by up to `strength` with fine noise.
void AddCanvasGrain(Canvas& canvas, uint32_t seed, double strength);

// Warms the upper-left and darkens towards the lower-right corner.
void AddEveningLight(Canvas& canvas, double strength);
