// The shooting scene's landscapes: art/bg<area><n>.bmp, two for each hunting
// area, and the practice range art/ga01.bmp, each 2400x800.
#include "Canvas.h"
#include "ContentFiles.h"
#include "ContentGroups.h"
#include "scenery/panoramas/PanoramaKit.h"
#include "scenery/panoramas/Panoramas.h"

namespace {

using PanoramaPainter = void (*)(Canvas&);

struct LandscapeFile {
  const char* name;
  PanoramaPainter paint;
};

constexpr LandscapeFile kLandscapes[] = {
    {"bg11.bmp", PaintFoothillsAfternoon}, {"bg12.bmp", PaintFoothillsEvening},
    {"bg21.bmp", PaintMountainMeadow},     {"bg22.bmp", PaintMountainBasin},
    {"bg31.bmp", PaintPrairieAfternoon},   {"bg32.bmp", PaintPrairieEvening},
    {"ga01.bmp", PaintPracticeRange}};

}  // namespace

bool MakeLandscapes(const std::filesystem::path& outputDir) {
  bool made = true;
  for (const LandscapeFile& landscape : kLandscapes) {
    Canvas picture(kPanoramaWidth, kPanoramaHeight);
    landscape.paint(picture);
    // `SaveBmp` is evaluated before `&& made`, so a failed save does not stop the remaining
    // landscapes from being painted and saved. The loop returns false if any save failed.
    made = SaveBmp(picture, ArtFile(outputDir, landscape.name)) && made;
  }
  return made;
}
