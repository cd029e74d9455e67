// Repainting the window: shown surfaces that do not keep their drawing show
// their stored pictures again; every other surface keeps what was drawn.
#include <cstdint>
#include <vector>

#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "support/HeadlessTest.h"

namespace {

constexpr uint32_t kPictureColour = 0x336699;
constexpr uint32_t kDrawnColour = 0xCC2211;

// One row of the table: how the surface is set up, and whether RepaintWindow replaces the drawn
// pixel with the picture.
struct RepaintCase {
  const char* name;
  bool shown;
  bool visible;
  bool keepsDrawing;
  bool showsPictureAfter;
};

// Lets gtest print a case by its name in failure messages.
void PrintTo(const RepaintCase& c, std::ostream* out) {
  *out << c.name;
}

class WindowRepaintTest : public HeadlessTest, public ::testing::WithParamInterface<RepaintCase> {};

TEST_P(WindowRepaintTest, OnlyShownSurfacesThatDoNotKeepTheirDrawingLoseIt) {
  const RepaintCase& c = GetParam();
  Surface surface;
  surface.shown = c.shown;
  surface.keepsDrawing = c.keepsDrawing;
  ResizeSurface(surface, 4, 3);
  SetPicture(surface, 4, 3, std::vector<uint32_t>(12, kPictureColour));
  ASSERT_EQ(surface.pixels.size(), 12u);
  AddSurface(surface);
  SetVisible(surface, c.visible);
  // The drawing is made after the surface is added and shown, so a repaint can be seen only as
  // pixel 5 going back to the picture colour.
  surface.pixels[5] = kDrawnColour;

  RepaintWindow();

  std::vector<uint32_t> expected(12, kPictureColour);
  if (!c.showsPictureAfter) expected[5] = kDrawnColour;
  EXPECT_EQ(surface.pixels, expected);
  // The stored picture itself never changes, whether or not it was shown again.
  EXPECT_EQ(surface.picture, std::vector<uint32_t>(12, kPictureColour));
}

// Only the shown, visible surface that does not keep its drawing gets its picture back; the hidden
// one, the keeping one and the off-screen one keep pixel 5.
INSTANTIATE_TEST_SUITE_P(
    Surfaces, WindowRepaintTest,
    ::testing::Values(RepaintCase{"ShownNotKeeping", true, true, false, true},
                      RepaintCase{"ShownKeeping", true, true, true, false},
                      RepaintCase{"HiddenNotKeeping", true, false, false, false},
                      RepaintCase{"OffScreenBuffer", false, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
