// Pixel surfaces: the game's pictures, its off-screen composition buffers and
// the two surfaces that are shown in the window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Geometry.h"

enum class RasterOp { Copy, And, Or };

enum class FillStyle { Transparent, CrossHatch };

struct Surface {
  // Identifies the surface to event handlers (a value of the game's choosing).
  int control = 0;

  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // width * height, 0x00RRGGBB

  // The stored picture; repainting or clearing shows it again. Empty when the
  // surface has no picture, and then clearing fills with `background`.
  std::vector<uint32_t> picture;
  int pictureWidth = 0;
  int pictureHeight = 0;
  uint32_t background = 0;

  // Whether loading a picture resizes the surface to the picture's size.
  bool takesPictureSize = false;
  // Fill used by shapes (circles, boxes) drawn on this surface.
  FillStyle fillStyle = FillStyle::Transparent;

  // Shown surfaces: placed in the window at (left, top) screen pixels.
  bool shown = false;
  // A shown surface that does not keep its drawing shows its stored picture
  // again whenever the window repaints, losing what was drawn on it.
  bool keepsDrawing = true;
  bool visible = false;
  int left = 0;
  int top = 0;
  // Set whenever the pixels change; the window presents dirty shown surfaces.
  bool dirty = false;
};

// Gives the surface a new size; the content is cleared to its picture.
void ResizeSurface(Surface& surface, int width, int height);

// Loads a 24- or 32-bit BMP from below the program's directory (for example
// "art/if00.bmp") as the surface's picture and shows it. A file that cannot be
// loaded leaves the surface as it was and returns false.
bool LoadPicture(Surface& surface, const std::string& relativePath);

// The same for a BMP held in memory (the pictures built into the program).
bool LoadPictureFromMemory(Surface& surface, const void* bytes, size_t size);

// Sets a picture from pixels already in memory (used by pictures drawn in code)
// and shows it, as loading does. `pixels` must hold width * height values;
// anything else leaves the surface as it was.
void SetPicture(Surface& surface, int width, int height, const std::vector<uint32_t>& pixels);

// Removes the stored picture; the surface shows only its background.
void ClearPicture(Surface& surface);

// Repaints the surface from its stored picture (or background), losing
// everything drawn on it since.
void ClearSurface(Surface& surface);

// Copies a width x height block from (sourceX, sourceY) of source to (x, y) of
// destination, combining by op. Both rectangles are clipped so that nothing is
// read or written outside either surface, however far out they lie; source and
// destination may be the same surface.
void BlockTransfer(Surface& destination, int x, int y, int width, int height, const Surface& source,
                   int sourceX, int sourceY, RasterOp op);

// Scales the source rectangle of a surface onto the destination rectangle of
// the same surface; the rectangles may overlap. Each destination pixel takes
// the source pixel under its centre. Clipped to the surface: destination
// pixels whose source lies off the surface keep their colour.
void StretchTransfer(Surface& surface, Rect destination, Rect source);

// Outline shapes in a colour, clipped to the surface; the surface's fill style
// fills boxes and circles inside before the outline is drawn.
// A line includes both ends; on each step along its longer axis it takes the
// nearest pixel, exact halves going to the larger coordinate.
// A box's outline runs along its left and top edges and along Right() - 1 and
// Bottom() - 1.
// A circle is the midpoint circle of the radius; radius 0 is one pixel.
void DrawLine(Surface& surface, Point from, Point to, Color color);
void DrawBox(Surface& surface, Rect box, Color color);
void DrawCircle(Surface& surface, Point centre, int radius, Color color);

// The pixel at (x, y), or 0 outside the surface.
uint32_t PixelAt(const Surface& surface, int x, int y);
