// Noise-made material textures, used as Cairo sources and clipped to panels.
// Each is a new image of the asked size; the seed picks its particular look.
#pragma once

#include <cstdint>

#include "Pixels.h"
#include "Rgb.h"

struct WoodColours {
  Rgb light;
  Rgb dark;
};

// Oak-like grain running top to bottom, with darker growth lines.
Image MakeWoodTexture(int width, int height, uint32_t seed, WoodColours colours);

// Fine pebbled grain with broad mottling, around `base`.
Image MakeLeatherTexture(int width, int height, uint32_t seed, Rgb base);

// Cream paper with soft stains and horizontal fibres.
Image MakeParchmentTexture(int width, int height, uint32_t seed);

// Two colours blended by fractal noise of the given feature size in pixels:
// ground, felt, distant foliage.
Image MakeMottledTexture(int width, int height, uint32_t seed, Rgb dark, Rgb light,
                         double featureSize);

// Uses the image as the source, its top-left corner at (left, top).
void SetTextureSource(cairo_t* cr, const Image& texture, double left, double top);
