// Places in a box given as fractions of its width and height, so a small
// picture is laid out once and paints the same at any size.
#pragma once

#include "Shapes.h"

// The point `across` of the way from the box's left edge and `down` of the
// way from its top.
inline Spot At(Box box, double across, double down) {
  return Spot{box.left + across * box.width, box.top + down * box.height};
}

// The box's full width between `from` and `to` of the way down it.
inline Box Band(Box box, double from, double to) {
  return Box{box.left, box.top + from * box.height, box.width, (to - from) * box.height};
}
