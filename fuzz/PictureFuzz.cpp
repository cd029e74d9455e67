// Fuzzes BMP loading and the blits. The input's first kScriptBytes bytes
// steer the blits; the rest is the BMP, loaded from a file and from memory
// (the two must agree). Then block transfers in every op between the picture
// and a second surface, and within each, with rectangles inside, across each
// edge, outside, of zero, negative and huge sizes, and stretches within each
// surface. Every result is compared with a pixel-by-pixel reference.
#include <stdlib.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "FuzzSupport.h"
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kScriptBytes = 256;
constexpr int kSecondSide = 48;  // the second surface is at most this wide and high
// Past this many pixels the picture is only loaded: the reference blits
// would make each run too slow to fuzz.
constexpr int64_t kMostBlitPixels = 1 << 18;

// SDL allocates a whole picture from its header before it reads a row, so a
// few header bytes can ask for gigabytes, and whether that succeeds is up to
// the machine. Pictures declaring more pixels are left out (the game's
// largest is 640 x 480).
constexpr int64_t kMostPicturePixels = 1 << 22;

// The pixel count a BMP's header declares, read as SDL reads it: 16-bit
// sizes in the old 12-byte header, signed 32-bit ones in the others.
int64_t DeclaredPixels(const uint8_t* bmp, size_t size) {
  if (size < 26) return 0;
  const auto bits = [&](size_t at, int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) value |= uint32_t(bmp[at + size_t(i)]) << (8 * i);
    return value;
  };
  if (bits(14, 4) == 12) return int64_t(bits(18, 2)) * int64_t(bits(20, 2));
  const int64_t width = int32_t(bits(18, 4));
  const int64_t height = int32_t(bits(22, 4));
  return (width < 0 ? -width : width) * (height < 0 ? -height : height);
}

fs::path& Folder() {
  static fs::path folder;
  return folder;
}

void Check(bool condition, const char* broken) {
  CheckFor("picture", condition, broken);
}

int ClampToInt(int64_t value) {
  return int(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

// Numbers for the blits: the script's bytes while they last, then a generator
// seeded from them, so that every blit varies and a finding replays.
class Draws {
 public:
  Draws(const uint8_t* script, size_t size) : script_(script), size_(size) {
    for (size_t i = 0; i < size; ++i) state_ = (state_ ^ script[i]) * 0x100000001B3ull;
  }

  int64_t InRange(int64_t low, int64_t high) {
    const uint64_t span = uint64_t(high - low) + 1;
    uint64_t value = 0;
    for (uint64_t reach = 1; reach < span && reach != 0; reach <<= 8) value = (value << 8) | Byte();
    return low + int64_t(value % span);
  }
  bool Flip() { return (Byte() & 1) != 0; }

 private:
  uint8_t Byte() {
    if (at_ < size_) return script_[at_++];
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return uint8_t(state_ >> 56);
  }

  const uint8_t* script_;
  size_t size_;
  size_t at_ = 0;
  uint64_t state_ = 0xCBF29CE484222325ull;
};

// Where a block starts along one axis of a surface `length` long, for a block
// `size` long.
enum class Place { Inside, AcrossStart, AcrossEnd, Before, After, FarOut, Raw, kCount };
// How long the block is.
enum class Size { Fits, Zero, Negative, Huge, Raw, kCount };

constexpr int kPlaces = int(Place::kCount);
constexpr int kSizes = int(Size::kCount);

int PickSize(Draws& draws, Size kind, int length) {
  switch (kind) {
    case Size::Fits:
      return int(draws.InRange(1, std::max(length, 1)));
    case Size::Zero:
      return 0;
    case Size::Negative:
      return draws.Flip() ? INT_MIN : -int(draws.InRange(1, 1 << 16));
    case Size::Huge:
      return INT_MAX - int(draws.InRange(0, 8));
    default:
      return int(draws.InRange(INT_MIN, INT_MAX));
  }
}

int PickPlace(Draws& draws, Place kind, int length, int size) {
  const int64_t span = std::max(size, 1);
  switch (kind) {
    case Place::Inside:
      return int(draws.InRange(0, std::max<int64_t>(0, length - span)));
    case Place::AcrossStart:
      return ClampToInt(-draws.InRange(1, std::max<int64_t>(span - 1, 1)));
    case Place::AcrossEnd:
      return ClampToInt(length - draws.InRange(1, std::max<int64_t>(span - 1, 1)));
    case Place::Before:
      return ClampToInt(-span - draws.InRange(0, 8));
    case Place::After:
      return ClampToInt(int64_t(length) + draws.InRange(0, 8));
    case Place::FarOut:
      return ClampToInt(draws.Flip() ? INT_MIN + draws.InRange(0, 8)
                                     : INT_MAX - draws.InRange(0, 8));
    default:
      return int(draws.InRange(INT_MIN, INT_MAX));
  }
}

Place AnyPlace(Draws& draws) {
  return Place(draws.InRange(0, kPlaces - 1));
}

Size AnySize(Draws& draws) {
  return Size(draws.InRange(0, kSizes - 1));
}

uint32_t Combine(uint32_t to, uint32_t from, RasterOp op) {
  switch (op) {
    case RasterOp::Copy:
      return from;
    case RasterOp::And:
      return to & from;
    case RasterOp::Or:
      return to | from;
  }
  return to;
}

struct Block {
  int x, y, width, height, sourceX, sourceY;
};

// Every destination pixel on the surface asks whether it lies in the block
// and whether its source pixel lies on the source, read from a snapshot.
std::vector<uint32_t> ReferenceTransfer(const Surface& destination, const Surface& source,
                                        Block block, RasterOp op) {
  std::vector<uint32_t> result = destination.pixels;
  const int64_t top = std::max<int64_t>(block.y, 0);
  const int64_t bottom = std::min<int64_t>(int64_t(block.y) + block.height, destination.height);
  const int64_t left = std::max<int64_t>(block.x, 0);
  const int64_t right = std::min<int64_t>(int64_t(block.x) + block.width, destination.width);
  for (int64_t y = top; y < bottom; ++y) {
    for (int64_t x = left; x < right; ++x) {
      const int64_t sourceX = block.sourceX + (x - block.x);
      const int64_t sourceY = block.sourceY + (y - block.y);
      if (sourceX < 0 || sourceY < 0 || sourceX >= source.width || sourceY >= source.height) {
        continue;
      }
      uint32_t& pixel = result[size_t(y * destination.width + x)];
      pixel = Combine(pixel, source.pixels[size_t(sourceY * source.width + sourceX)], op);
    }
  }
  return result;
}

// Each destination pixel takes the source pixel under its centre, when that
// lies on the surface.
std::vector<uint32_t> ReferenceStretch(const Surface& surface, Rect to, Rect from) {
  std::vector<uint32_t> result = surface.pixels;
  if (to.IsEmpty() || from.IsEmpty()) return result;
  const int64_t top = std::max<int64_t>(to.top, 0);
  const int64_t bottom = std::min<int64_t>(int64_t(to.top) + to.height, surface.height);
  const int64_t left = std::max<int64_t>(to.left, 0);
  const int64_t right = std::min<int64_t>(int64_t(to.left) + to.width, surface.width);
  const auto under = [](int64_t at, int start, int length, int sourceStart, int sourceLength) {
    const __int128 twiceCentre = 2 * __int128(at - start) + 1;
    return int64_t(sourceStart + twiceCentre * sourceLength / (2 * __int128(length)));
  };
  for (int64_t y = top; y < bottom; ++y) {
    const int64_t sourceY = under(y, to.top, to.height, from.top, from.height);
    if (sourceY < 0 || sourceY >= surface.height) continue;
    for (int64_t x = left; x < right; ++x) {
      const int64_t sourceX = under(x, to.left, to.width, from.left, from.width);
      if (sourceX < 0 || sourceX >= surface.width) continue;
      result[size_t(y * surface.width + x)] =
          surface.pixels[size_t(sourceY * surface.width + sourceX)];
    }
  }
  return result;
}

void TransferAndCheck(Surface& destination, const Surface& source, Block block, RasterOp op) {
  const std::vector<uint32_t> expected = ReferenceTransfer(destination, source, block, op);
  BlockTransfer(destination, block.x, block.y, block.width, block.height, source, block.sourceX,
                block.sourceY, op);
  Check(destination.pixels == expected, "a block transfer differs from the reference");
}

void StretchAndCheck(Surface& surface, Rect to, Rect from) {
  const std::vector<uint32_t> expected = ReferenceStretch(surface, to, from);
  StretchTransfer(surface, to, from);
  Check(surface.pixels == expected, "a stretch differs from the reference");
}

// Where a block lies: its size class and its start classes on each axis of
// the destination and of the source.
struct BlockPlan {
  Size size;
  Place x, y, sourceX, sourceY;
};

Block PickBlock(Draws& draws, const Surface& destination, const Surface& source, BlockPlan plan) {
  Block block;
  block.width = PickSize(draws, plan.size, std::max(destination.width, source.width));
  block.height = PickSize(draws, plan.size, std::max(destination.height, source.height));
  block.x = PickPlace(draws, plan.x, destination.width, block.width);
  block.y = PickPlace(draws, plan.y, destination.height, block.height);
  block.sourceX = PickPlace(draws, plan.sourceX, source.width, block.width);
  block.sourceY = PickPlace(draws, plan.sourceY, source.height, block.height);
  return block;
}

// Another place than `place`, so that an edge comes up alone and in corners.
Place OtherPlace(Draws& draws, int place) {
  return Place((place + 1 + draws.InRange(0, kPlaces - 2)) % kPlaces);
}

// Every place on the destination with every size, the source inside; then
// every place on the source, the destination inside; then blocks of any
// kind. The pairings of the two surfaces and the ops take turns.
void RunTransfers(Draws& draws, Surface& picture, Surface& second) {
  std::vector<BlockPlan> plans;
  for (int place = 0; place < kPlaces; ++place) {
    for (int size = 0; size < kSizes; ++size) {
      const Place across = OtherPlace(draws, place);
      plans.push_back({Size(size), Place(place), across, Place::Inside, Place::Inside});
      plans.push_back({Size(size), Place::Inside, Place::Inside, Place(place), across});
    }
  }
  for (int64_t free = draws.InRange(0, 16); free > 0; --free) {
    plans.push_back(
        {AnySize(draws), AnyPlace(draws), AnyPlace(draws), AnyPlace(draws), AnyPlace(draws)});
  }
  Surface* surfaces[2] = {&picture, &second};
  int turn = 0;
  for (const BlockPlan& plan : plans) {
    Surface& destination = *surfaces[turn % 2];
    const Surface& source = *surfaces[(turn / 2) % 2];
    TransferAndCheck(destination, source, PickBlock(draws, destination, source, plan),
                     RasterOp(turn % 3));
    ++turn;
  }
}

Rect PickRect(Draws& draws, const Surface& surface, Size size) {
  Rect rect;
  rect.width = PickSize(draws, size, surface.width);
  rect.height = PickSize(draws, size, surface.height);
  rect.left = PickPlace(draws, AnyPlace(draws), surface.width, rect.width);
  rect.top = PickPlace(draws, AnyPlace(draws), surface.height, rect.height);
  return rect;
}

// Every size of destination rectangle, from a source of fitting size and of
// any size, on each surface.
void RunStretches(Draws& draws, Surface& picture, Surface& second) {
  for (Surface* surface : {&picture, &second}) {
    for (int size = 0; size < kSizes; ++size) {
      const Rect to = PickRect(draws, *surface, Size(size));
      StretchAndCheck(*surface, to, PickRect(draws, *surface, Size::Fits));
      StretchAndCheck(*surface, to, PickRect(draws, *surface, AnySize(draws)));
    }
  }
}

Surface PatternSurface(Draws& draws) {
  Surface surface;
  surface.takesPictureSize = true;
  const int width = int(draws.InRange(0, kSecondSide));
  const int height = int(draws.InRange(0, kSecondSide));
  std::vector<uint32_t> pixels(size_t(width) * size_t(height));
  uint32_t seed = uint32_t(draws.InRange(0, UINT32_MAX)) | 1;
  for (uint32_t& pixel : pixels) {
    seed = seed * 1664525u + 1013904223u;
    pixel = seed >> 8;
  }
  SetPicture(surface, width, height, pixels);
  return surface;
}

// The surface shows its picture's top-left part and its background beyond.
void CheckShownPicture(const Surface& surface) {
  Check(surface.pixels.size() == size_t(surface.width) * size_t(surface.height),
        "the pixels do not match the surface's size");
  for (int y = 0; y < surface.height; ++y) {
    for (int x = 0; x < surface.width; ++x) {
      const bool onPicture = x < surface.pictureWidth && y < surface.pictureHeight;
      const uint32_t expected =
          onPicture ? surface.picture[size_t(y) * surface.pictureWidth + x] : surface.background;
      Check(PixelAt(surface, x, y) == expected, "the surface does not show its picture");
    }
  }
}

bool LoadBoth(Draws& draws, const uint8_t* bmp, size_t size, Surface& picture) {
  {
    std::ofstream file(Folder() / "picture.bmp", std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bmp), std::streamsize(size));
    Check(file.good(), "the input could not be written as a picture");
  }
  picture.takesPictureSize = draws.Flip();
  if (!picture.takesPictureSize) {
    ResizeSurface(picture, int(draws.InRange(0, kSecondSide)), int(draws.InRange(0, kSecondSide)));
  }
  Surface fromMemory = picture;
  const bool loaded = LoadPicture(picture, "picture.bmp");
  Check(LoadPictureFromMemory(fromMemory, bmp, size) == loaded,
        "the file and the same bytes in memory load differently");
  if (!loaded) return false;
  Check(picture.picture == fromMemory.picture && picture.pixels == fromMemory.pixels,
        "the file and the same bytes in memory give different pictures");
  Check(picture.picture.size() == size_t(picture.pictureWidth) * size_t(picture.pictureHeight),
        "the picture does not match its size");
  for (uint32_t pixel : picture.picture) Check(pixel <= 0x00FFFFFFu, "a pixel has alpha bits");
  CheckShownPicture(picture);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Folder() = MakePrivateFolder("picture");
  SetProgramDirectory(Folder().string());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const size_t scriptSize = std::min(size, kScriptBytes);
  const uint8_t* bmp = data + scriptSize;
  const size_t bmpSize = size - scriptSize;
  if (DeclaredPixels(bmp, bmpSize) > kMostPicturePixels) return 0;
  Draws draws(data, scriptSize);
  Surface picture;
  if (!LoadBoth(draws, bmp, bmpSize, picture)) return 0;
  if (int64_t(picture.width) * picture.height > kMostBlitPixels) return 0;
  Surface second = PatternSurface(draws);
  RunTransfers(draws, picture, second);
  RunStretches(draws, picture, second);
  return 0;
}
