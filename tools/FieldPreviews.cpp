// The field as a player sees it: for each hunting area, views of 15 x 15
// cells laid from its map and tile sheet the way the game lays them (ground,
// then the hunter and the dog, then the cover over them), so the ground's
// variety, the terrains' outlines and the figures on them are reviewed
// together. The tile sheets themselves are too wide to read on a contact
// sheet.
#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Previews.h"
#include "state/SheetLayout.h"

namespace fs = std::filesystem;

namespace {

constexpr int kViewCells = 15;
constexpr int kViewSize = kViewCells * sheet::kTileSize;  // 480
constexpr int kGap = 8;
constexpr int kAreas = 3;
// The map's first cell and its width in cells; a cell is five 16-bit values.
constexpr int kMapFirst = -9;
constexpr int kMapCells = 146;
constexpr int kRecordBytes = 10;
// The views' middle cells: the hunter's start region and two corners of the
// region where coveys live.
constexpr std::array<int, 3> kViewMiddles = {64, 30, 98};

struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> argb;

  uint32_t At(int x, int y) const { return argb[size_t(y) * size_t(width) + size_t(x)]; }
  bool Holds(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

Pixels ReadPixels(const fs::path& file) {
  Pixels pixels;
  SDL_Surface* loaded = SDL_LoadBMP(file.string().c_str());
  if (!loaded) return pixels;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!argb) return pixels;
  pixels.width = argb->w;
  pixels.height = argb->h;
  pixels.argb.resize(size_t(argb->w) * size_t(argb->h));
  for (int y = 0; y < argb->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                        y * argb->pitch);
    std::copy_n(row, argb->w, pixels.argb.begin() + ptrdiff_t(y) * argb->w);
  }
  SDL_FreeSurface(argb);
  return pixels;
}

struct MapCell {
  int sheetX = 0;
  int sheetY = 0;
  int overlay = 0;
};

class AreaMap {
 public:
  explicit AreaMap(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  bool Complete() const { return bytes_.size() == size_t(kMapCells) * kMapCells * kRecordBytes; }
  MapCell At(int x, int y) const {
    const size_t record = size_t(x - kMapFirst) * kMapCells + size_t(y - kMapFirst);
    return MapCell{Value(record, 0), Value(record, 1), Value(record, 2)};
  }

 private:
  int Value(size_t record, int field) const {
    const size_t at = record * kRecordBytes + size_t(field) * 2;
    return int16_t(uint8_t(bytes_[at]) | uint8_t(bytes_[at + 1]) << 8);
  }
  std::vector<char> bytes_;
};

// A view being laid: pixels outside it are clipped.
struct View {
  std::vector<uint32_t> argb = std::vector<uint32_t>(size_t(kViewSize) * kViewSize, 0);

  void Copy(const Pixels& from, int fromX, int fromY, int size, int toX, int toY) {
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) Put(toX + x, toY + y, from, fromX + x, fromY + y);
    }
  }
  // Where the mask is black the image shows, as the game's AND-then-OR does.
  void Masked(const Pixels& from, int fromX, int fromY, int maskOffset, int size, int toX,
              int toY) {
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        if (!from.Holds(fromX + x, fromY + y + maskOffset)) continue;
        if ((from.At(fromX + x, fromY + y + maskOffset) & 0xFFFFFF) != 0) continue;
        Put(toX + x, toY + y, from, fromX + x, fromY + y);
      }
    }
  }

 private:
  void Put(int x, int y, const Pixels& from, int fromX, int fromY) {
    if (x < 0 || y < 0 || x >= kViewSize || y >= kViewSize || !from.Holds(fromX, fromY)) return;
    argb[size_t(y) * kViewSize + size_t(x)] = from.At(fromX, fromY);
  }
};

View LayView(const AreaMap& map, const Pixels& tiles, const Pixels& figures, int middle) {
  View view;
  const int first = middle - kViewCells / 2;
  const int tile = sheet::kTileSize;
  for (int cx = 0; cx < kViewCells; ++cx) {
    for (int cy = 0; cy < kViewCells; ++cy) {
      const MapCell cell = map.At(first + cx, first + cy);
      view.Copy(tiles, cell.sheetX, cell.sheetY, tile, cx * tile, cy * tile);
    }
  }
  // The hunter on the middle cell facing down and walking; the dog two cells
  // ahead of him, trotting to the right.
  const int hunterAt = (kViewCells / 2) * tile;
  view.Masked(figures, 2 * sheet::kHunterSize, 4 * sheet::kHunterSize, sheet::kHunterMaskOffset,
              sheet::kHunterSize, hunterAt, hunterAt);
  view.Masked(figures, sheet::kDogSheetLeft + 3 * sheet::kDogSize, 2 * sheet::kDogSize,
              sheet::kDogMaskOffset, sheet::kDogSize, hunterAt + 2 * tile - 10,
              hunterAt + tile - 10);
  const int cover = sheet::kCoverSpriteSize;
  for (int cx = -1; cx <= kViewCells; ++cx) {
    for (int cy = -1; cy <= kViewCells; ++cy) {
      const int overlay = map.At(first + cx, first + cy).overlay;
      if (overlay <= 0) continue;
      view.Masked(tiles, (overlay - 1) * cover, sheet::kCoverImageTop,
                  sheet::kCoverMaskTop - sheet::kCoverImageTop, cover, (cx - 1) * tile,
                  (cy - 1) * tile);
    }
  }
  return view;
}

void PaintView(cairo_surface_t* sheet, const View& view, int left, int top) {
  unsigned char* data = cairo_image_surface_get_data(sheet);
  const int stride = cairo_image_surface_get_stride(sheet);
  for (int y = 0; y < kViewSize; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + size_t(top + y) * size_t(stride)) + left;
    std::copy_n(view.argb.begin() + ptrdiff_t(y) * kViewSize, kViewSize, row);
  }
}

}  // namespace

bool WriteFieldPreviews(const fs::path& outputDir, const fs::path& target) {
  const int columns = int(kViewMiddles.size());
  const int width = kGap + columns * (kViewSize + kGap);
  const int height = kGap + kAreas * (kViewSize + kGap);
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_surface_flush(sheet);
  const Pixels figures = ReadPixels(outputDir / "art" / "hs01.bmp");
  bool complete = true;
  for (int area = 1; area <= kAreas; ++area) {
    const AreaMap map(outputDir / ("field" + std::to_string(area) + ".map"));
    const Pixels tiles = ReadPixels(outputDir / "art" / ("ts0" + std::to_string(area) + ".bmp"));
    if (!map.Complete() || tiles.argb.empty()) {
      complete = false;
      continue;
    }
    for (int column = 0; column < columns; ++column) {
      PaintView(sheet, LayView(map, tiles, figures, kViewMiddles[size_t(column)]),
                kGap + column * (kViewSize + kGap), kGap + (area - 1) * (kViewSize + kGap));
    }
  }
  cairo_surface_mark_dirty(sheet);
  const bool written =
      cairo_surface_write_to_png(sheet, target.string().c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(sheet);
  if (!complete) std::fprintf(stderr, "field views: a map or tile sheet is missing\n");
  if (!written) std::fprintf(stderr, "cannot write %s\n", target.string().c_str());
  return complete && written;
}
