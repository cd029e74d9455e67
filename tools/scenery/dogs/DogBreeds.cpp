#include "scenery/dogs/DogBreeds.h"

#include <algorithm>

#include "scenery/dogs/KennelDogPainting.h"

namespace {

// Only a little over a pixel of outline ever lies outside the coat.
constexpr double kOutlineRoom = 1.2;

struct InkBox {
  double left = 0, top = 0, width = 0, height = 0;
};

// Where the dog's paint lands in its own units, found by filling it once
// into a recording surface.
InkBox MeasureDog(const KennelDogLook& look, DogPose pose) {
  cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
  cairo_t* cr = cairo_create(recording);
  if (pose == DogPose::Coming)
    FillFrontDog(cr, look);
  else
    FillSideDog(cr, look, pose);
  cairo_destroy(cr);
  InkBox ink;
  cairo_recording_surface_ink_extents(recording, &ink.left, &ink.top, &ink.width, &ink.height);
  cairo_surface_destroy(recording);
  return ink;
}

}  // namespace

void PaintDog(cairo_t* cr, const DogPainting& dog, double x, double y, double width,
              double height) {
  const KennelDogLook& look = GetKennelDogLook(dog.breed);
  InkBox ink = MeasureDog(look, dog.pose);
  if (ink.width <= 0 || ink.height <= 0) return;
  double room = 2 * kOutlineRoom;
  double scale = std::min((width - room) / ink.width, (height - room) / ink.height);
  if (scale <= 0) return;
  cairo_save(cr);
  // The dog stays inside its box; clipping to it also keeps every layer's
  // group as small as the dog.
  cairo_rectangle(cr, x, y, width, height);
  cairo_clip(cr);
  cairo_translate(cr, x + width / 2, y + height - kOutlineRoom);
  cairo_scale(cr, dog.facingRight ? scale : -scale, scale);
  cairo_translate(cr, -(ink.left + ink.width / 2), -(ink.top + ink.height));
  if (dog.pose == DogPose::Coming)
    PaintFrontDog(cr, look, 1.0 / scale);
  else
    PaintSideDog(cr, look, dog.pose, 1.0 / scale);
  cairo_restore(cr);
}
