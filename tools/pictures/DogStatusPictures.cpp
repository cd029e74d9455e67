#include "DogStatusPictures.h"

#include "Finish.h"
#include "scenery/dogs/DogBreeds.h"
#include "scenery/hunter/HunterLegsSide.h"
#include "scenery/scenes/DuskyField.h"
#include "state/SheetLayout.h"

namespace {

constexpr int kWidth = sheet::kStatusPictureWidth;
constexpr int kHeight = sheet::kStatusPictureHeight;
constexpr double kHorizon = 50;
constexpr Box kPicture{0, 0, kWidth, kHeight};

// Where each state puts the dog and what it is doing; the dog fills its box
// and stands on the box's bottom edge.
struct StatusScene {
  DogPose pose;
  bool facingRight;
  Box dog;
  bool withHunter;
};

const StatusScene kScenes[5] = {
    {DogPose::Pointing, true, {10, 24, 108, 64}, false},
    {DogPose::Running, true, {6, 28, 116, 60}, false},
    {DogPose::Coming, true, {24, 16, 80, 76}, false},
    // At heel: walking beside the hunter's left leg, the side towards us.
    {DogPose::Heeling, false, {12, 40, 88, 50}, true},
    {DogPose::Sitting, true, {26, 14, 76, 76}, false},
};

void PaintScene(Canvas& picture, int breed, int which) {
  const StatusScene& scene = kScenes[which];
  cairo_t* cr = picture.cr;
  uint32_t seed = 700 + 10 * breed + which;
  PaintDuskyField(cr, kPicture, kHorizon, seed);
  if (scene.withHunter) PaintHunterLegs(cr, Spot{54, 6}, 82, true);
  PaintDog(cr, DogPainting{breed, scene.pose, scene.facingRight}, scene.dog.left, scene.dog.top,
           scene.dog.width, scene.dog.height);
  PaintNearGrass(cr, kPicture, scene.dog.Bottom() - 4, seed);
  AddCanvasGrain(picture, seed, 0.04);
  DarkenEdges(cr, kPicture);
}

}  // namespace

void PaintDogStatusPictures(Canvas& sheet, int breed, int top) {
  for (int which = 0; which < 5; ++which) {
    Canvas picture(kWidth, kHeight);
    PaintScene(picture, breed, which);
    cairo_surface_flush(picture.surface);
    cairo_save(sheet.cr);
    cairo_set_source_surface(sheet.cr, picture.surface, which * kWidth, top);
    cairo_rectangle(sheet.cr, which * kWidth, top, kWidth, kHeight);
    cairo_fill(sheet.cr);
    cairo_restore(sheet.cr);
  }
}
