// Scaling of the bird sheet for the shooting scene: an area-averaging filter,
// so birds drawn smaller than their 64-pixel cells stay smooth and crisp.
#pragma once

#include <cstdint>
#include <vector>

struct Surface;

// The bird sheet's layout: 18 by 16 cells of 64 pixels, images in the upper
// half and their masks 512 rows below.
constexpr int kBirdSheetWidth = 1152;
constexpr int kBirdSheetHeight = 1024;
constexpr int kBirdCell = 64;

// Resamples a width x height block of pixels (rows `stride` apart) to
// newWidth x newHeight; every new pixel is the area-weighted mean of the
// source pixels under it, channel by channel.
std::vector<uint32_t> AreaScale(const uint32_t* pixels, int width, int height, int stride,
                                int newWidth, int newHeight);

// Redraws the sheet's 1152x1024 content scaled so that a cell becomes
// birdSize pixels, into the top-left corner of the surface (cut off at its
// edges). Masks come out pure black or white, and each image is black
// wherever its mask is white, so that AND-then-OR drawing leaves no fringe.
void ScaleBirdSheet(Surface& sheet, int birdSize);
