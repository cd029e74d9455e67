// Box blur of Cairo image surfaces, for soft shadows, glows and haze.
#pragma once

#include <cairo.h>

// Three box passes each way, close to a Gaussian of about `radius` pixels.
// Works on ARGB32 and A8 images alike, channel by channel.
void BlurImage(cairo_surface_t* image, int radius);
