// Tiles that join however they are laid, without sharing a border that
// would repeat at every tile and draw a grid. Every corner of the grid gets
// a colour (0 or 1); a tile is painted for the colours of its four corners:
// near each corner the corner colour's texture, along each edge a passage
// from one end's texture to the other's, and inside the tile its own
// texture. Two tiles that share an edge share both its corners, so they
// paint the same texture on either side of it. All textures repeat every
// tile, which makes the two sides of an edge one continuous picture.
#pragma once

#include <cairo.h>

#include <array>

#include "Pixels.h"
#include "Rgb.h"
#include "TileSides.h"

struct CornerTextures {
  // The texture of each corner colour, repeating every tile.
  std::array<Image, 2> textures;
  // The average colour of colour 0's texture, about which the blends keep
  // the textures' contrast.
  Rgb mean;
};

CornerTextures MakeCornerTextures(Image colourZero, Image colourOne);

// The tile for `cornerColours` (the corners with colour 1) with `inside` (a
// texture of the same kind, repeating every tile) in its middle. Where two
// textures pass into each other the blend keeps their contrast, so passages
// look no flatter than the textures themselves. The two outer pixels along
// every edge are the edge's own texture.
Image JoinCorners(const CornerTextures& corners, int cornerColours, cairo_surface_t* inside);
