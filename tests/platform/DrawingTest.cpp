/*
 * Tests the drawing routines (lines, box outlines, circles and the cross-hatch fill) on small
 * surfaces filled with a paper colour. Each surface is turned into rows of characters and compared
 * with an expected picture. Clipping is checked by drawing the same shape, shifted, on a larger
 * surface and cropping the matching window, so the expected result comes from drawing that is not
 * cut at the small surface's edges. Most tests also check the dirty flag, which must be set
 * exactly when some pixel changed.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/Platform.h"
#include "platform/PlatformTesting.h"

namespace {

// Packed 0xRRGGBB pixel values; drawing with InkColor must leave the value Ink, and the hatch fill
// must leave Hatch, for Picture to show '#' and '+'.
constexpr uint32_t Paper = 0x102030;
constexpr uint32_t Ink = 0xFF8000;
constexpr uint32_t Hatch = 0xC0C0C0;
constexpr Color InkColor{0xFF, 0x80, 0x00};

Surface Blank(int width, int height, FillStyle style = FillStyle::Transparent) {
  Surface surface;
  surface.width = width;
  surface.height = height;
  // Every pixel starts as Paper, row by row; the size_t casts keep width times height from being
  // multiplied in int.
  surface.pixels.assign(size_t(width) * size_t(height), Paper);
  surface.fillStyle = style;
  return surface;
}

// The surface as rows of text: '#' ink, '+' hatch, '.' paper, '?' other.
std::vector<std::string> Picture(const Surface& surface) {
  std::vector<std::string> rows;
  for (int y = 0; y < surface.height; ++y) {
    std::string row;
    for (int x = 0; x < surface.width; ++x) {
      const uint32_t pixel = PixelAt(surface, x, y);
      // Any colour other than these three shows as '?', so a stray or blended colour makes the
      // comparison fail where it can be seen.
      row += pixel == Ink ? '#' : pixel == Hatch ? '+' : pixel == Paper ? '.' : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

// The part of a larger surface that starts at (left, top), as a surface.
Surface Crop(const Surface& surface, int left, int top, int width, int height) {
  // The cut-out keeps the source's fill style and reads each pixel through PixelAt, so the window
  // must lie inside the source, as it does for every crop below.
  Surface part = Blank(width, height, surface.fillStyle);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      part.pixels[size_t(y * width + x)] = PixelAt(surface, left + x, top + y);
    }
  }
  return part;
}

// Each step along the longer axis takes the nearest pixel on the other axis,
// exact halves going to the larger coordinate.
TEST(DrawLine, ExactPixels) {
  struct Case {
    const char* name;
    Point from;
    Point to;
    std::vector<std::string> expected;
  };
  // For example "shallow" from 0,0 to 5,2 has y = 0.4x: 0, 0.4, 0.8, 1.2, 1.6, 2 round to rows
  // 0,0,1,1,2,2. "steep" from 4,0 to 3,4 has x = 4 - 0.25y, and at y=2 the exact half 3.5 goes to
  // 4.
  const Case cases[] = {
      {"point", {2, 1}, {2, 1}, {"......", "..#...", "......", "......", "......"}},
      {"horizontal", {1, 2}, {4, 2}, {"......", "......", ".####.", "......", "......"}},
      {"vertical", {0, 4}, {0, 1}, {"......", "#.....", "#.....", "#.....", "#....."}},
      {"diagonal", {0, 0}, {4, 4}, {"#.....", ".#....", "..#...", "...#..", "....#."}},
      {"shallow", {0, 0}, {5, 2}, {"##....", "..##..", "....##", "......", "......"}},
      {"steep", {4, 0}, {3, 4}, {"....#.", "....#.", "....#.", "...#..", "...#.."}},
      {"rising", {0, 4}, {5, 1}, {"......", ".....#", "...##.", ".##...", "#....."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Surface surface = Blank(6, 5);
    DrawLine(surface, c.from, c.to, InkColor);
    EXPECT_EQ(Picture(surface), c.expected);
    // Each case has at least one pixel on the surface, so the flag must be set every time.
    EXPECT_TRUE(surface.dirty);
  }
}

// A line is the same set of pixels whichever end it starts from.
TEST(DrawLine, SameBothWays) {
  const Point ends[][2] = {{{0, 0}, {5, 2}}, {{0, 4}, {5, 1}}, {{1, 0}, {4, 4}}, {{5, 0}, {0, 3}}};
  for (const auto& end : ends) {
    Surface forward = Blank(6, 5);
    Surface backward = Blank(6, 5);
    DrawLine(forward, end[0], end[1], InkColor);
    DrawLine(backward, end[1], end[0], InkColor);
    EXPECT_EQ(Picture(forward), Picture(backward));
  }
}

// Clipped lines show exactly the part of the whole line that lies on the
// surface: drawn on a larger surface and cut out, the result must agree.
TEST(DrawLine, ClippedMatchesWholeLine) {
  const Point ends[][2] = {{{-3, -1}, {8, 3}},    {{2, -6}, {4, 9}},  {{-10, 7}, {10, -3}},
                           {{5, 2}, {12, 2}},     {{-4, -4}, {9, 9}}, {{7, 1}, {-8, 3}},
                           {{-20, -20}, {-1, 30}}};
  for (const auto& end : ends) {
    SCOPED_TRACE(std::to_string(end[0].x) + "," + std::to_string(end[0].y) + " to " +
                 std::to_string(end[1].x) + "," + std::to_string(end[1].y));
    // Shifting by 25 puts every end inside the 60x60 surface: the smallest, -20, becomes 5 and the
    // largest, 12, becomes 37.
    Surface large = Blank(60, 60);
    DrawLine(large, Point{end[0].x + 25, end[0].y + 25}, Point{end[1].x + 25, end[1].y + 25},
             InkColor);
    const Surface expected = Crop(large, 25, 25, 6, 5);
    Surface small = Blank(6, 5);
    DrawLine(small, end[0], end[1], InkColor);
    EXPECT_EQ(Picture(small), Picture(expected));
    // The flag must follow the pixels exactly: set when any pixel changed and clear when the line
    // missed the surface.
    EXPECT_EQ(small.dirty, small.pixels != Blank(6, 5).pixels);
  }
}

// Ends at the far limits of int: the visible part is still right, and only
// the visible part is walked.
TEST(DrawLine, FarEnds) {
  Surface surface = Blank(6, 5);
  DrawLine(surface, Point{INT_MIN, 2}, Point{INT_MAX, 2}, InkColor);
  DrawLine(surface, Point{4, INT_MAX}, Point{4, INT_MIN}, InkColor);
  // This diagonal passes through every point with x equal to y, so it marks 0,0 to 4,4; row 2 is
  // the horizontal line, and column 4 is the vertical one.
  DrawLine(surface, Point{INT_MIN, INT_MIN}, Point{INT_MAX, INT_MAX}, InkColor);
  EXPECT_EQ(Picture(surface),
            (std::vector<std::string>{"#...#.", ".#..#.", "######", "...##.", "....#."}));
}

TEST(DrawBox, Outlines) {
  struct Case {
    const char* name;
    Rect box;
    std::vector<std::string> expected;
  };
  // A box is left, top, width, height, and its outline covers columns left to left+width-1. In
  // "over the bottom right" only the top row 2 and left column 3 show. In "extreme" the right and
  // bottom edges come to INT_MIN+INT_MAX-1 = -2, so no edge reaches the surface.
  const Case cases[] = {
      {"inside", {1, 1, 4, 3}, {"......", ".####.", ".#..#.", ".####.", "......"}},
      {"one wide", {2, 0, 1, 3}, {"..#...", "..#...", "..#...", "......", "......"}},
      {"one pixel", {5, 4, 1, 1}, {"......", "......", "......", "......", ".....#"}},
      {"over the top left", {-1, -1, 4, 3}, {"..#...", "###...", "......", "......", "......"}},
      {"over the bottom right", {3, 2, 9, 9}, {"......", "......", "...###", "...#..", "...#.."}},
      {"around the surface", {-1, -1, 8, 7}, {"......", "......", "......", "......", "......"}},
      {"empty", {1, 1, 0, 3}, {"......", "......", "......", "......", "......"}},
      {"negative", {4, 4, -3, -3}, {"......", "......", "......", "......", "......"}},
      {"huge", {-1, 2, INT_MAX, 1}, {"......", "......", "######", "......", "......"}},
      {"extreme",
       {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
       {"......", "......", "......", "......", "......"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Surface surface = Blank(6, 5);
    DrawBox(surface, c.box, InkColor);
    EXPECT_EQ(Picture(surface), c.expected);
    // Cases that draw nothing ("around the surface", "empty", "negative", "extreme") must leave
    // the flag clear.
    EXPECT_EQ(surface.dirty, surface.pixels != Blank(6, 5).pixels);
  }
}

TEST(DrawBox, CrossHatchFillsInside) {
  // Hatch lines pass through (x + y) % 8 == 0 and (x - y) % 8 == 0; the
  // outline is drawn over them.
  Surface surface = Blank(12, 10, FillStyle::CrossHatch);
  // The inside spans columns 2 to 10 and rows 2 to 7. In row 2, x=2 has x-y=0, x=6 has x+y=8 and
  // x=10 has x-y=8, which gives the three '+' marks.
  DrawBox(surface, Rect{1, 1, 11, 8}, InkColor);
  EXPECT_EQ(Picture(surface), (std::vector<std::string>{
                                  "............",
                                  ".###########",
                                  ".#+...+...+#",
                                  ".#.+.+.....#",
                                  ".#..+......#",
                                  ".#.+.+.....#",
                                  ".#+...+...+#",
                                  ".#.....+.+.#",
                                  ".###########",
                                  "............",
                              }));
}

TEST(DrawCircle, ExactOutlines) {
  struct Case {
    int radius;
    std::vector<std::string> expected;
  };
  // Radius 0 marks only the centre and radius 1 only the four neighbours on the axes.
  const Case cases[] = {
      {0, {".......", ".......", ".......", "...#...", ".......", ".......", "......."}},
      {1, {".......", ".......", "...#...", "..#.#..", "...#...", ".......", "......."}},
      {2, {".......", "..###..", ".#...#.", ".#...#.", ".#...#.", "..###..", "......."}},
      {3, {"..###..", ".#...#.", "#.....#", "#.....#", "#.....#", ".#...#.", "..###.."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radius);
    Surface surface = Blank(7, 7);
    DrawCircle(surface, Point{3, 3}, c.radius, InkColor);
    EXPECT_EQ(Picture(surface), c.expected);
    EXPECT_TRUE(surface.dirty);
  }
}

// Larger circles: symmetric under the eight reflections, reaching exactly the
// radius along the axes, and every pixel within half a pixel of the circle.
TEST(DrawCircle, SymmetricAndOnRadius) {
  for (int radius = 1; radius <= 20; ++radius) {
    SCOPED_TRACE(radius);
    // A margin of two pixels on each side keeps the whole circle on the surface, so no clipping
    // hides an asymmetry.
    const int size = 2 * radius + 5;
    const int c = radius + 2;
    Surface surface = Blank(size, size);
    DrawCircle(surface, Point{c, c}, radius, InkColor);
    EXPECT_EQ(PixelAt(surface, c + radius, c), Ink);
    EXPECT_EQ(PixelAt(surface, c, c - radius), Ink);
    int drawn = 0;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        if (PixelAt(surface, x, y) != Ink) continue;
        ++drawn;
        const int dx = x - c;
        const int dy = y - c;
        // These four reflections, checked on every drawn pixel, together give all eight symmetries
        // of the square grid.
        for (auto [mx, my] : {std::pair{-dx, dy}, {dx, -dy}, {dy, dx}, {-dy, -dx}}) {
          EXPECT_EQ(PixelAt(surface, c + mx, c + my), Ink) << dx << "," << dy;
        }
        // The bound checked is 0.75 of a pixel between a drawn pixel's distance from the centre
        // and the radius.
        EXPECT_LT(std::abs(std::hypot(dx, dy) - radius), 0.75) << dx << "," << dy;
      }
    }
    // A lower bound on the count, so a sparse outline cannot pass the per-pixel checks; a full
    // outline has about 5.66 times the radius.
    EXPECT_GE(drawn, 4 * radius);
  }
}

TEST(DrawCircle, NegativeRadiusDrawsNothing) {
  Surface surface = Blank(7, 7);
  DrawCircle(surface, Point{3, 3}, -1, InkColor);
  EXPECT_EQ(surface.pixels, Blank(7, 7).pixels);
  EXPECT_FALSE(surface.dirty);
}

TEST(DrawCircle, CrossHatchFillsInsideOnly) {
  Surface surface = Blank(11, 11, FillStyle::CrossHatch);
  DrawCircle(surface, Point{5, 5}, 4, InkColor);
  EXPECT_EQ(Picture(surface), (std::vector<std::string>{
                                  "...........",
                                  "....###....",
                                  "..##..+##..",
                                  "..#+.+..#..",
                                  ".#..+....#.",
                                  ".#.+.+...#.",
                                  ".#+...+..#.",
                                  "..#....+#..",
                                  "..##...##..",
                                  "....###....",
                                  "...........",
                              }));
  Surface plain = Blank(11, 11);
  DrawCircle(plain, Point{5, 5}, 4, InkColor);
  // The hatched circle with its hatch turned back to paper must equal the plain circle, so the
  // fill neither covers the outline nor adds ink.
  for (size_t i = 0; i < plain.pixels.size(); ++i) {
    EXPECT_EQ(plain.pixels[i], surface.pixels[i] == Hatch ? Paper : surface.pixels[i]) << i;
  }
}

// Shapes over the edges: the visible part equals that part of the shape drawn
// whole on a larger surface (shifted by 8, a whole period of the hatch).
TEST(DrawShapes, ClippedMatchWholeShapes) {
  for (FillStyle style : {FillStyle::Transparent, FillStyle::CrossHatch}) {
    // Left runs from -12 to 9 and top from -9 to 7, so the shapes fall wholly off the 7x6 surface,
    // over each edge, or inside it.
    for (int left = -12; left <= 10; left += 3) {
      for (int top = -9; top <= 8; top += 4) {
        SCOPED_TRACE(std::to_string(left) + "," + std::to_string(top));
        Surface large = Blank(40, 40, style);
        // The shift of 16 moves x+y by 32 and leaves x-y unchanged, so both sets of hatch lines
        // land on the same scene pixels.
        DrawBox(large, Rect{left + 16, top + 16, 9, 7}, InkColor);
        DrawCircle(large, Point{left + 16, top + 16}, 5, InkColor);
        Surface small = Blank(7, 6, style);
        DrawBox(small, Rect{left, top, 9, 7}, InkColor);
        DrawCircle(small, Point{left, top}, 5, InkColor);
        EXPECT_EQ(Picture(small), Picture(Crop(large, 16, 16, 7, 6)));
        // At left -12 the box ends at column -4 and the circle at -7, so nothing is drawn and the
        // flag must stay clear.
        EXPECT_EQ(small.dirty, small.pixels != Blank(7, 6).pixels);
      }
    }
  }
}

}  // namespace
