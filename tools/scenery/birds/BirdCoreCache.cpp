/*
 * Paints a bird's core (outline, tail, body, folded wing, head, ruff) into an offscreen image and
 * copies it onto the target, keeping eight images so a repeated core is painted only once.
 * PixelAreaOf finds the device-pixel box a drawing covers. PaintCoreThroughCache builds a key from
 * the bird, pose values, the current matrix made relative to that box and the pen, then looks it
 * up, painting on a miss. One program-wide cache is shared by every caller, guarded by a single
 * mutex.
 */
#include "scenery/birds/BirdCoreCache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <mutex>

#include "Pixels.h"
#include "scenery/birds/BirdParts.h"

namespace birds {
namespace {

// What makes two cores paint the same pixels: the bird, its pose and build
// (for the stretched tail or head), its place relative to the area's pixel
// grid, and the pen.
struct CoreKey {
  int species = 0;
  int plumage = 0;
  double headRadius = 0;
  double tailLength = 0;
  double bodyAngle = 0;
  double neckWidth = 0;
  // The translation is made relative to the area's whole-pixel corner, so only its fractional part
  // tells places apart: x0 10.25 with left 9 and x0 30.25 with left 29 both give 1.25.
  cairo_matrix_t placing{};
  int width = 0;
  int height = 0;
  double outline = 0;

  // Compares the six matrix entries one by one, since cairo_matrix_t is a plain C struct with no
  // ==; all comparisons are exact, so values differing by rounding miss.
  bool operator==(const CoreKey& other) const {
    const cairo_matrix_t& a = placing;
    const cairo_matrix_t& b = other.placing;
    return species == other.species && plumage == other.plumage && headRadius == other.headRadius &&
           tailLength == other.tailLength && bodyAngle == other.bodyAngle &&
           neckWidth == other.neckWidth && a.xx == b.xx && a.yx == b.yx && a.xy == b.xy &&
           a.yy == b.yy && a.x0 == b.x0 && a.y0 == b.y0 && width == other.width &&
           height == other.height && outline == other.outline;
  }
};

struct CoreEntry {
  CoreKey key;
  Image image;
  // Stamp from CoreCache::uses; empty entries keep 0, and uses is at least 1 once a lookup runs,
  // so empty slots are filled before any image is evicted.
  uint64_t lastUse = 0;
};

// A sheet paints one row's frames one after another, so a handful of
// entries catch nearly every repeat.
constexpr size_t kEntries = 8;

struct CoreCache {
  std::mutex lock;
  std::array<CoreEntry, kEntries> entries;
  uint64_t uses = 0;
};

CoreCache& TheCache() {
  static CoreCache cache;
  return cache;
}

CoreKey KeyOf(cairo_t* cr, const MarkPlace& place, PixelArea area) {
  CoreKey key;
  key.species = place.look.species;
  key.plumage = place.look.plumage;
  key.headRadius = place.look.build.headRadius;
  key.tailLength = place.look.build.tailLength;
  key.bodyAngle = place.layout.bodyAngle;
  key.neckWidth = place.layout.neckWidth;
  cairo_get_matrix(cr, &key.placing);
  key.placing.x0 -= area.left;
  key.placing.y0 -= area.top;
  key.width = area.width;
  key.height = area.height;
  key.outline = place.pen.outline;
  return key;
}

Image PaintCoreImage(const CoreKey& key, const MarkPlace& place) {
  Image image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, key.width, key.height));
  cairo_t* cr = cairo_create(image.get());
  cairo_set_matrix(cr, &key.placing);
  PaintBirdCore(cr, place);
  cairo_destroy(cr);
  return image;
}

// The cached image for the key, painted first if need be.
cairo_surface_t* CoreImage(const CoreKey& key, const MarkPlace& place, CoreCache& cache) {
  // Counts every lookup, hit or miss, giving the order by which the least recently used entry is
  // chosen.
  ++cache.uses;
  for (CoreEntry& entry : cache.entries) {
    if (entry.image && entry.key == key) {
      entry.lastUse = cache.uses;
      return entry.image.get();
    }
  }
  // Ties, such as several empty slots, go to the first, since min_element returns the first
  // smallest element.
  CoreEntry& oldest = *std::min_element(
      cache.entries.begin(), cache.entries.end(),
      [](const CoreEntry& a, const CoreEntry& b) { return a.lastUse < b.lastUse; });
  oldest = CoreEntry{key, PaintCoreImage(key, place), cache.uses};
  return oldest.image.get();
}

}  // namespace

// Maps all four corners to device space and keeps their extremes so a rotated box still fits:
// corners with x from 3.4 to 10.2 give left floor(3.4)-1 = 2 and width ceil(10.2)+1-2 = 9.
PixelArea PixelAreaOf(cairo_t* cr, double x, double y, double width, double height) {
  double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
  for (double cornerX : {x, x + width}) {
    for (double cornerY : {y, y + height}) {
      double deviceX = cornerX, deviceY = cornerY;
      cairo_user_to_device(cr, &deviceX, &deviceY);
      left = std::min(left, deviceX);
      right = std::max(right, deviceX);
      top = std::min(top, deviceY);
      bottom = std::max(bottom, deviceY);
    }
  }
  // A pixel of room each side for anti-aliasing.
  PixelArea area;
  area.left = static_cast<int>(std::floor(left)) - 1;
  area.top = static_cast<int>(std::floor(top)) - 1;
  area.width = static_cast<int>(std::ceil(right)) + 1 - area.left;
  area.height = static_cast<int>(std::ceil(bottom)) + 1 - area.top;
  return area;
}

void PaintCoreThroughCache(cairo_t* cr, const MarkPlace& place, PixelArea area) {
  // An empty area has nothing to cache or paint.
  if (area.width <= 0 || area.height <= 0) return;
  CoreKey key = KeyOf(cr, place, area);
  CoreCache& cache = TheCache();
  // The lock is held while the returned pointer is used, since another thread could otherwise
  // replace that entry and free its image.
  std::lock_guard<std::mutex> hold(cache.lock);
  cairo_surface_t* image = CoreImage(key, place, cache);
  cairo_save(cr);
  // The cached image already carries the transformation in its pixels, so it goes down unscaled at
  // the area's device corner.
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, image, area.left, area.top);
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace birds
