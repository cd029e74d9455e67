// The shooting scene's gun sprites, art/gs01.bmp .. gs06.bmp: each gun seen
// from the shooter's shoulder, its image in the top 350x270 and its mask in
// the 350x270 below. The scene draws the sprite with its top-left corner at
// (mouse x - 184, mouse y), so the bead touches the top edge 184 pixels in
// and the rest of the gun runs off the bottom of the screen.
#include <string>

#include "Canvas.h"
#include "ContentFiles.h"
#include "ContentGroups.h"
#include "Pixels.h"
#include "SpriteCutout.h"
#include "scenery/guns/ShoulderGun.h"

namespace {

constexpr int kWidth = 350;
constexpr int kHeight = 270;
constexpr Spot kSight{184, 0};
constexpr int kGuns = 6;

bool MakeGunSprite(const std::filesystem::path& outputDir, int gun) {
  Image body(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight));
  cairo_t* cr = cairo_create(body.get());
  PaintShoulderGun(cr, gun, kSight);
  cairo_destroy(cr);
  Canvas sheet(kWidth, 2 * kHeight);
  CutOutSprite(sheet.surface, body.get(), nullptr, SpriteShadowStyle{}, 0, 0, kHeight);
  std::string name = "gs0" + std::to_string(gun) + ".bmp";
  return SaveBmp(sheet, ArtFile(outputDir, name.c_str()));
}

}  // namespace

bool MakeGunSprites(const std::filesystem::path& outputDir) {
  bool made = true;
  for (int gun = 1; gun <= kGuns; ++gun) made = MakeGunSprite(outputDir, gun) && made;
  return made;
}
