// Lines of text the game writes on its pages: drawn where asked in the
// colour asked, clipped to the surface, kept in the picture through a
// repaint, measured as drawn, and quietly left out without the fonts.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "support/HeadlessTest.h"

namespace {

// Every pixel that differs from kPaper counts as ink in Inked and as drawn in the other checks, so
// the paper colour must not appear in any glyph.
constexpr uint32_t kPaper = 0xF0E0C0;
constexpr Color kInk{90, 56, 20};

// Fills both the shown pixels and the stored picture with paper, so any pixel that is not kPaper
// was put there by the drawing under test.
Surface Paper(int width, int height) {
  Surface surface;
  surface.background = kPaper;
  ResizeSurface(surface, width, height);
  SetPicture(surface, width, height, std::vector<uint32_t>(size_t(width) * size_t(height), kPaper));
  return surface;
}

// The smallest rectangle holding every pixel that is no longer paper.
Rect Inked(const std::vector<uint32_t>& pixels, int width, int height) {
  // The bounds start inverted, so the first inked pixel sets all four; if nothing is inked, right
  // stays -1.
  int left = width, top = height, right = -1, bottom = -1;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (pixels[size_t(y) * size_t(width) + size_t(x)] == kPaper) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  // A surface that is all paper gives an empty rectangle, and a width of 0 is how the no-fonts
  // test tells that nothing was drawn.
  if (right < 0) return Rect{0, 0, 0, 0};
  // The bounds are inclusive, so ink in columns 30 to 75 gives left 30 and width 46.
  return Rect{left, top, right - left + 1, bottom - top + 1};
}

bool HasPixel(const Surface& surface, uint32_t pixel) {
  for (uint32_t value : surface.pixels) {
    if (value == pixel) return true;
  }
  return false;
}

class TextLineTest : public HeadlessTest {
 protected:
  void TearDown() override {
    // Puts back the default font folder after a test that pointed it elsewhere, so later tests
    // measure with real fonts.
    UseFontFolder("");
    HeadlessTest::TearDown();
  }
  // Shared look for every test; the width test copies it and changes only bold or only serif.
  TextLook look{14, kInk, false, true};
};

TEST_F(TextLineTest, DrawsInItsBoxInItsColour) {
  Surface surface = Paper(200, 60);
  const std::string text = "Scaled Quail";
  DrawTextLine(surface, Point{30, 20}, text, look);
  const Rect inked = Inked(surface.pixels, 200, 60);
  const int width = TextLineWidth(text, look);
  ASSERT_GT(width, 40);
  // The ink must start within two pixels of the given x and end no more than four pixels short of
  // x plus the measured width, so measuring and drawing agree.
  EXPECT_GE(inked.left, 30);
  EXPECT_LE(inked.left, 32);
  EXPECT_LE(inked.Right(), 30 + width);
  EXPECT_GT(inked.Right(), 30 + width - 4);
  EXPECT_GE(inked.top, 20);
  EXPECT_LE(inked.Bottom(), 20 + 20);
  EXPECT_TRUE(HasPixel(surface, PackColor(kInk)));  // the strokes' middles are solid ink
  EXPECT_TRUE(surface.dirty);
}

TEST_F(TextLineTest, BoldIsWiderAndSansDiffersFromSerif) {
  const std::string text = "Hunting Journal";
  TextLook bold = look;
  bold.bold = true;
  TextLook sans = look;
  sans.serif = false;
  EXPECT_GT(TextLineWidth(text, bold), TextLineWidth(text, look));
  EXPECT_NE(TextLineWidth(text, sans), TextLineWidth(text, look));
  // Empty text measures as 0 wide.
  EXPECT_EQ(TextLineWidth("", look), 0);
}

// A repaint shows the stored picture again: the text must be in it.
TEST_F(TextLineTest, TheTextIsKeptInThePicture) {
  Surface surface = Paper(200, 60);
  DrawTextLine(surface, Point{10, 10}, "12 Gauge Pump", look);
  const std::vector<uint32_t> drawn = surface.pixels;
  // ClearSurface shows the stored picture again, so equal pixels mean DrawTextLine wrote the text
  // into the picture as well.
  ClearSurface(surface);
  EXPECT_EQ(surface.pixels, drawn);
}

TEST_F(TextLineTest, ClippedAtEveryEdge) {
  // Starting points half off each edge and one far outside; drawing there must not resize either
  // the pixels or the picture.
  for (Point at :
       {Point{-30, 5}, Point{150, 5}, Point{10, -8}, Point{10, 50}, Point{5000, -5000}}) {
    SCOPED_TRACE(std::to_string(at.x) + ", " + std::to_string(at.y));
    Surface surface = Paper(200, 60);
    DrawTextLine(surface, at, "Sharp-tailed Grouse", look);
    EXPECT_EQ(surface.pixels.size(), 200u * 60u);
    EXPECT_EQ(surface.picture.size(), 200u * 60u);
  }
  // A surface that was never sized has no pixels, and drawing on it must leave it that way.
  Surface empty;
  DrawTextLine(empty, Point{0, 0}, "Bobwhite", look);
  EXPECT_TRUE(empty.pixels.empty());
}

TEST_F(TextLineTest, WithoutTheFontsNothingIsDrawnOrMeasured) {
  UseFontFolder((programDirectory / "no-fonts-here").string());
  Surface surface = Paper(200, 60);
  DrawTextLine(surface, Point{10, 10}, "Sage Grouse", look);
  EXPECT_EQ(Inked(surface.pixels, 200, 60).width, 0);
  EXPECT_EQ(TextLineWidth("Sage Grouse", look), 0);
  // An empty folder name brings back the default fonts, and measuring works again.
  UseFontFolder("");
  EXPECT_GT(TextLineWidth("Sage Grouse", look), 0);
}

TEST_F(TextLineTest, StoringTheDrawingKeepsItThroughARepaint) {
  Surface surface = Paper(20, 10);
  // Only the shown pixels change here, so the value survives the repaint only if
  // StoreDrawingAsPicture copied it into the picture.
  surface.pixels[5] = 0x123456;
  StoreDrawingAsPicture(surface);
  ClearSurface(surface);
  EXPECT_EQ(surface.pixels[5], 0x123456u);
}

}  // namespace
