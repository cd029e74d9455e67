/*
 * Checks the cursor images from GetPointerArt and the box drawn by DrawCheckBoxArt against fixed
 * expectations. For cursors, it checks hot spots, that each pixel is either fully drawn or fully
 * clear, a dark outline, and that one art object is kept per pointer. The pixel helpers read
 * art.pixels row by row, with kPointerSize as the row length, and take the top byte as alpha. The
 * check-box tests draw into their own buffers: one exactly kCheckBoxSize square, and one wider
 * buffer filled with a sentinel to see what lands inside and outside the square.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/CheckBoxArt.h"
#include "platform/PointerArt.h"

namespace {

// The loops over every pointer cover exactly these eight values, so a pointer left out of this
// list is checked only by the tests that name it directly.
constexpr Pointer kAllPointers[] = {
    Pointer::Arrow,     Pointer::BootPrints,   Pointer::Paw,     Pointer::ShotgunHunt,
    Pointer::Magnifier, Pointer::PointingHand, Pointer::NoEntry, Pointer::UpArrow};

uint32_t PixelAt(const PointerArt& art, int x, int y) {
  // Row-major indexing with no bounds check. Callers use IsOpaqueAt whenever x or y may fall
  // outside the square.
  return art.pixels[y * kPointerSize + x];
}

bool IsOpaque(uint32_t pixel) {
  // Only an alpha of exactly 0xFF counts, so 0x80FFFFFF is not opaque.
  return (pixel >> 24) == 0xFF;
}

bool IsOpaqueAt(const PointerArt& art, int x, int y) {
  // Coordinates outside the square count as transparent. This lets the edge test look one pixel
  // past the border: a drawn pixel on row 0 has y - 1 = -1, so it counts as an edge.
  const bool inside = x >= 0 && y >= 0 && x < kPointerSize && y < kPointerSize;
  return inside && IsOpaque(PixelAt(art, x, y));
}

bool IsDark(uint32_t pixel) {
  const int red = (pixel >> 16) & 0xFF;
  const int green = (pixel >> 8) & 0xFF;
  const int blue = pixel & 0xFF;
  // The channel sum must be below 192, an average under 64 per channel. 0x00303030 sums to 144 and
  // passes; 0x00404040 sums to exactly 192 and fails.
  return red + green + blue < 3 * 64;
}

struct HotSpotCase {
  Pointer pointer;
  int hotX;
  int hotY;
};

TEST(PointerArtTest, HotSpotsAreWhereTheGameExpectsThem) {
  const HotSpotCase cases[] = {
      {Pointer::Arrow, 0, 0},         {Pointer::BootPrints, 11, 9}, {Pointer::Paw, 14, 11},
      {Pointer::ShotgunHunt, 15, 14}, {Pointer::Magnifier, 9, 8},   {Pointer::PointingHand, 12, 1},
      {Pointer::NoEntry, 15, 15},     {Pointer::UpArrow, 15, 0},
  };
  for (const HotSpotCase& c : cases) {
    // Tags every failure in the loop with the enum's integer value, so the failing pointer can be
    // told apart.
    SCOPED_TRACE(static_cast<int>(c.pointer));
    const PointerArt& art = GetPointerArt(c.pointer);
    EXPECT_EQ(art.hotX, c.hotX);
    EXPECT_EQ(art.hotY, c.hotY);
  }
}

// The arrow's tip and the hand's fingertip are what the player aims with.
TEST(PointerArtTest, AimingPointersHaveTheirHotSpotOnTheDrawing) {
  for (Pointer pointer :
       {Pointer::Arrow, Pointer::PointingHand, Pointer::NoEntry, Pointer::UpArrow}) {
    SCOPED_TRACE(static_cast<int>(pointer));
    const PointerArt& art = GetPointerArt(pointer);
    // IsOpaqueAt also fails when the hot spot lies outside the square, so this checks both range
    // and paint.
    EXPECT_TRUE(IsOpaqueAt(art, art.hotX, art.hotY));
  }
}

TEST(PointerArtTest, EveryPointerIsAShapeWithAClearSurround) {
  for (Pointer pointer : kAllPointers) {
    SCOPED_TRACE(static_cast<int>(pointer));
    const auto& pixels = GetPointerArt(pointer).pixels;
    EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), IsOpaque));
    // Clear pixels must be exactly 0, colour included. A transparent pixel with leftover colour
    // fails the all_of check below.
    EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [](uint32_t p) { return p == 0; }));
    // Cursors are either fully drawn or fully clear; nothing half-transparent.
    EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(),
                            [](uint32_t p) { return p == 0 || IsOpaque(p); }));
  }
}

// A dark rim lets each pointer read on the pale parchment and the dark field.
TEST(PointerArtTest, EveryEdgePixelIsDark) {
  for (Pointer pointer : kAllPointers) {
    const PointerArt& art = GetPointerArt(pointer);
    for (int y = 0; y < kPointerSize; ++y) {
      for (int x = 0; x < kPointerSize; ++x) {
        if (!IsOpaqueAt(art, x, y)) continue;
        // Only the four direct neighbours are looked at, not diagonals. A clear neighbour or one
        // off the image makes the pixel an edge, and only edge pixels must be dark, so interiors
        // may be any colour.
        const bool onEdge = !IsOpaqueAt(art, x - 1, y) || !IsOpaqueAt(art, x + 1, y) ||
                            !IsOpaqueAt(art, x, y - 1) || !IsOpaqueAt(art, x, y + 1);
        EXPECT_TRUE(!onEdge || IsDark(PixelAt(art, x, y)))
            << "pointer " << static_cast<int>(pointer) << " at " << x << "," << y;
      }
    }
  }
}

TEST(PointerArtTest, BuiltOnceAndKept) {
  // The same address from two calls shows the art is stored rather than rebuilt per call. The
  // second check shows two pointers do not share one image.
  EXPECT_EQ(&GetPointerArt(Pointer::Paw), &GetPointerArt(Pointer::Paw));
  EXPECT_NE(GetPointerArt(Pointer::Paw).pixels, GetPointerArt(Pointer::BootPrints).pixels);
}

struct ColourCount {
  int red = 0;
  int green = 0;
};

// Counts pixels where one channel clearly outweighs the other two.
ColourCount CountMarkColours(const std::vector<uint32_t>& box) {
  ColourCount count;
  for (uint32_t pixel : box) {
    const int red = (pixel >> 16) & 0xFF;
    const int green = (pixel >> 8) & 0xFF;
    const int blue = pixel & 0xFF;
    // A channel must be more than twice each of the others. Greys and white count for neither, and
    // no pixel can count as both red and green.
    if (red > 2 * green && red > 2 * blue) ++count.red;
    if (green > 2 * red && green > 2 * blue) ++count.green;
  }
  return count;
}

std::vector<uint32_t> DrawBoxOnly(bool ticked) {
  // The pitch equals the width, so the drawing fills this buffer exactly with no gaps between
  // rows.
  std::vector<uint32_t> box(kCheckBoxSize * kCheckBoxSize);
  DrawCheckBoxArt(box.data(), kCheckBoxSize, ticked);
  return box;
}

TEST(CheckBoxArtTest, ClearedShowsARedCrossAndTickedAGreenTick) {
  const std::vector<uint32_t> cleared = DrawBoxOnly(false);
  const std::vector<uint32_t> ticked = DrawBoxOnly(true);
  EXPECT_NE(cleared, ticked);
  // Requiring more than 20 marked pixels means a few stray coloured pixels cannot pass for a cross
  // or a tick.
  EXPECT_GT(CountMarkColours(cleared).red, 20);
  EXPECT_EQ(CountMarkColours(cleared).green, 0);
  EXPECT_GT(CountMarkColours(ticked).green, 20);
  EXPECT_EQ(CountMarkColours(ticked).red, 0);
}

TEST(CheckBoxArtTest, WritesOnlyItsSquareOfTheRowsItIsGiven) {
  // Seven spare pixels per row and one spare row leave room to the right of and below the square,
  // and every pixel there must keep the sentinel.
  constexpr int kPitch = kCheckBoxSize + 7;
  constexpr uint32_t kUntouched = 0xAB123456u;
  std::vector<uint32_t> surface(kPitch * (kCheckBoxSize + 1), kUntouched);
  DrawCheckBoxArt(surface.data(), kPitch, true);
  const std::vector<uint32_t> alone = DrawBoxOnly(true);
  for (int y = 0; y <= kCheckBoxSize; ++y) {
    for (int x = 0; x < kPitch; ++x) {
      const bool inBox = x < kCheckBoxSize && y < kCheckBoxSize;
      // Inside the square, the pixel must match the tightly packed drawing at the same x and y,
      // which holds only if rows are stepped by the pitch given.
      const uint32_t expected = inBox ? alone[y * kCheckBoxSize + x] : kUntouched;
      ASSERT_EQ(surface[y * kPitch + x], expected) << x << "," << y;
    }
  }
  // Pixels are 0x00RRGGBB: nothing in the top byte.
  EXPECT_TRUE(std::all_of(alone.begin(), alone.end(), [](uint32_t p) { return p >> 24 == 0; }));
}

}  // namespace
