// The four kennel dogs, painted by code from the side (and from the front
// when coming in), for the kennel screens and the hunting panel's status
// pictures.
#pragma once

#include <cairo.h>

// Breed 1 English Pointer, 2 English Setter, 3 English Springer Spaniel,
// 4 Labrador Retriever.
enum class DogPose {
  Standing,  // four square, head up
  Pointing,  // rigid, tail up, a foreleg raised
  Running,   // hunting: galloping, nose down
  Coming,    // running toward the viewer
  Heeling,   // walking calmly at heel
  Sitting,   // staying
};

struct DogPainting {
  int breed = 1;
  DogPose pose = DogPose::Standing;
  bool facingRight = true;
};

// Paints the dog to fill the box (x, y, width, height), keeping its
// proportions, standing on the box's bottom edge.
void PaintDog(cairo_t* cr, const DogPainting& dog, double x, double y, double width,
              double height);
