/*
 * Tests the pure surface operations (resizing, setting and clearing a picture, reading one pixel)
 * and then loading BMP files and the message told when a picture cannot be loaded. A surface keeps
 * a picture apart from its drawn pixels, and resizing, clearing or setting a picture rebuilds the
 * pixels as the picture's top-left part with the background beyond it. Loading is tested against a
 * scratch program directory that the fixture sets in SetUp and restores in TearDown. The message
 * tests run in HeadlessTest's program directory and check MessageHistory after a series of failed
 * loads.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "support/HeadlessTest.h"

namespace {

constexpr uint32_t Background = 0x102030;

// A 3x2 picture with a different colour in every pixel.
const std::vector<uint32_t> SmallPicture = {0xFF0000, 0x00FF00, 0x0000FF,
                                            0x112233, 0x445566, 0x778899};

// ResizeSurface leaves the surface dirty, so the flag is cleared here; later checks of dirty then
// show what the call under test did.
Surface SurfaceOfSize(int width, int height) {
  Surface surface;
  surface.background = Background;
  ResizeSurface(surface, width, height);
  surface.dirty = false;
  return surface;
}

void ExpectSameSurface(const Surface& actual, const Surface& expected) {
  EXPECT_EQ(actual.width, expected.width);
  EXPECT_EQ(actual.height, expected.height);
  EXPECT_EQ(actual.pixels, expected.pixels);
  EXPECT_EQ(actual.picture, expected.picture);
  EXPECT_EQ(actual.pictureWidth, expected.pictureWidth);
  EXPECT_EQ(actual.pictureHeight, expected.pictureHeight);
  EXPECT_EQ(actual.dirty, expected.dirty);
}

// A 4x3 surface with no picture gets 12 pixels, all background.
TEST(SurfaceResize, WithoutPictureFillsBackground) {
  Surface surface;
  surface.background = Background;
  ResizeSurface(surface, 4, 3);
  EXPECT_EQ(surface.width, 4);
  EXPECT_EQ(surface.height, 3);
  EXPECT_EQ(surface.pixels, std::vector<uint32_t>(12, Background));
  EXPECT_TRUE(surface.dirty);
}

// The negative width is taken as 0 while the height of 5 is kept, so there are 0 x 5 = 0 pixels.
TEST(SurfaceResize, NegativeSizeGivesEmptySurface) {
  Surface surface = SurfaceOfSize(2, 2);
  ResizeSurface(surface, -3, 5);
  EXPECT_EQ(surface.width, 0);
  EXPECT_EQ(surface.height, 5);
  EXPECT_TRUE(surface.pixels.empty());
}

// Resizing shows the picture's top-left part, the background beyond it.
TEST(SurfaceResize, ShowsPictureWhereItFits) {
  const uint32_t B = Background;
  struct Case {
    int width;
    int height;
    std::vector<uint32_t> expected;
  };
  // In the 1x3 case, column 0 of picture rows 0 and 1 gives 0xFF0000 and 0x112233, and row 2,
  // below the picture, is background.
  const Case cases[] = {
      {3, 2, SmallPicture},
      {2, 1, {0xFF0000, 0x00FF00}},
      {1, 3, {0xFF0000, 0x112233, B}},
      {4, 3, {0xFF0000, 0x00FF00, 0x0000FF, B, 0x112233, 0x445566, 0x778899, B, B, B, B, B}},
      {0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Surface surface = SurfaceOfSize(1, 1);
    SetPicture(surface, 3, 2, SmallPicture);
    // Painting every pixel with a marker colour shows that resizing rebuilds from the picture
    // instead of keeping what was drawn.
    surface.pixels.assign(surface.pixels.size(), 0xABCDEF);  // drawing to be lost
    surface.dirty = false;
    ResizeSurface(surface, c.width, c.height);
    EXPECT_EQ(surface.pixels, c.expected);
    EXPECT_TRUE(surface.dirty);
  }
}

// A 2x3 surface crops the 3x2 picture to its first two columns, and its third row lies below the
// picture and is background.
TEST(SurfacePicture, SetPictureKeepsSizeUnlessTakingPictureSize) {
  Surface kept = SurfaceOfSize(2, 3);
  SetPicture(kept, 3, 2, SmallPicture);
  EXPECT_EQ(kept.width, 2);
  EXPECT_EQ(kept.height, 3);
  EXPECT_EQ(kept.pixels, (std::vector<uint32_t>{0xFF0000, 0x00FF00, 0x112233, 0x445566, Background,
                                                Background}));
  EXPECT_TRUE(kept.dirty);

  Surface taking = SurfaceOfSize(5, 5);
  taking.takesPictureSize = true;
  SetPicture(taking, 3, 2, SmallPicture);
  EXPECT_EQ(taking.width, 3);
  EXPECT_EQ(taking.height, 2);
  EXPECT_EQ(taking.pixels, SmallPicture);
  EXPECT_EQ(taking.picture, SmallPicture);
  EXPECT_TRUE(taking.dirty);
}

// Neither call is applied: 2x2 asks for 4 pixels but 6 are given, and -1 x -6 is refused even
// though its product equals the 6 given.
TEST(SurfacePicture, SetPictureWithWrongPixelCountChangesNothing) {
  Surface surface = SurfaceOfSize(2, 2);
  SetPicture(surface, 1, 1, {0x111111});
  surface.dirty = false;
  // The snapshot is taken after a valid 1x1 picture is set, so the check also covers the kept
  // picture fields.
  const Surface before = surface;
  SetPicture(surface, 2, 2, SmallPicture);
  SetPicture(surface, -1, -6, SmallPicture);
  ExpectSameSurface(surface, before);
}

// The surface is one column wider than the picture, so each row ends in background.
TEST(SurfacePicture, ClearSurfaceRestoresPicture) {
  Surface surface = SurfaceOfSize(4, 2);
  SetPicture(surface, 3, 2, SmallPicture);
  surface.pixels.assign(surface.pixels.size(), 0xABCDEF);
  surface.dirty = false;
  ClearSurface(surface);
  EXPECT_EQ(surface.pixels, (std::vector<uint32_t>{0xFF0000, 0x00FF00, 0x0000FF, Background,
                                                   0x112233, 0x445566, 0x778899, Background}));
  EXPECT_TRUE(surface.dirty);
}

TEST(SurfacePicture, ClearPictureLeavesBackground) {
  Surface surface = SurfaceOfSize(3, 2);
  SetPicture(surface, 3, 2, SmallPicture);
  surface.dirty = false;
  ClearPicture(surface);
  EXPECT_TRUE(surface.picture.empty());
  EXPECT_EQ(surface.pictureWidth, 0);
  EXPECT_EQ(surface.pictureHeight, 0);
  EXPECT_EQ(surface.pixels, std::vector<uint32_t>(6, Background));
  EXPECT_TRUE(surface.dirty);
  // With no picture, clearing and resizing give background only.
  surface.pixels[0] = 0xABCDEF;
  ClearSurface(surface);
  EXPECT_EQ(surface.pixels, std::vector<uint32_t>(6, Background));
}

TEST(SurfacePixelAt, InsideAndOutside) {
  Surface surface = SurfaceOfSize(3, 2);
  SetPicture(surface, 3, 2, SmallPicture);
  struct Case {
    int x;
    int y;
    uint32_t expected;
  };
  // Coordinates outside the 3x2 area, including INT_MAX and INT_MIN, read as 0 and never wrap
  // round to a real pixel.
  const Case cases[] = {{0, 0, 0xFF0000}, {2, 0, 0x0000FF}, {0, 1, 0x112233}, {2, 1, 0x778899},
                        {-1, 0, 0},       {3, 0, 0},        {0, 2, 0},        {0, -1, 0},
                        {INT_MAX, 0, 0},  {0, INT_MIN, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(PixelAt(surface, c.x, c.y), c.expected) << c.x << "," << c.y;
  }
}

// Loading from a scratch program directory holding BMPs written here.
class SurfaceLoadPicture : public testing::Test {
 protected:
  void SetUp() override {
    // The current directory is saved so that TearDown can give it back to later tests.
    savedDirectory_ = DataDirectory();
    // The process id in the folder name keeps test processes that run at the same time from
    // sharing a folder.
    directory_ = std::filesystem::temp_directory_path() /
                 ("thistlebrook-surface-" + std::to_string(getpid()));
    std::filesystem::create_directories(directory_ / "art");
    SetProgramDirectory(directory_.string());
  }

  void TearDown() override {
    SetProgramDirectory(savedDirectory_);
    std::filesystem::remove_all(directory_);
  }

  // Writes `pixels` (0x00RRGGBB, width x height) as a BMP of the given depth.
  void WriteBmp(const std::string& name, int width, int height, const std::vector<uint32_t>& pixels,
                Uint32 format) {
    // The picture is drawn on a 32-bit surface and only converted to the chosen format when it is
    // saved.
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
    ASSERT_NE(image, nullptr) << SDL_GetError();
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // Pixels are read row by row, width per row, and the size_t arithmetic keeps the index
        // from overflowing int.
        const uint32_t pixel = pixels[size_t(y) * size_t(width) + size_t(x)];
        SDL_Rect dot{x, y, 1, 1};
        SDL_FillRect(
            image, &dot,
            SDL_MapRGB(image->format, Uint8(pixel >> 16), Uint8(pixel >> 8), Uint8(pixel)));
      }
    }
    ASSERT_EQ(SDL_SaveBMP(image, (directory_ / name).string().c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(image);
  }

  // The bits per pixel recorded in a BMP's header.
  int BitsPerPixel(const std::string& name) {
    // The array is zero-filled before the read, so a file shorter than 30 bytes gives zeros in the
    // bytes it lacks.
    std::ifstream file(directory_ / name, std::ios::binary);
    char header[30] = {};
    file.read(header, sizeof header);
    // The BMP info header stores bits per pixel as a little-endian 16-bit value at byte offset 28.
    return int(uint8_t(header[28])) | int(uint8_t(header[29])) << 8;
  }

  std::filesystem::path directory_;
  std::string savedDirectory_;
};

// Odd width: 24-bit rows are padded to four bytes.
TEST_F(SurfaceLoadPicture, Loads24And32BitFiles) {
  const struct {
    Uint32 format;
    int bits;
  } cases[] = {{SDL_PIXELFORMAT_BGR24, 24}, {SDL_PIXELFORMAT_ARGB8888, 32}};
  // Both cases write the same file name, so each pass overwrites the file from the last one.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bits);
    WriteBmp("art/small.bmp", 3, 2, SmallPicture, c.format);
    // This checks that the file really has the depth asked for. At 24 bits, a 3-pixel row takes 9
    // bytes and is padded to 12, which is the case the odd width tests.
    ASSERT_EQ(BitsPerPixel("art/small.bmp"), c.bits);
    Surface surface = SurfaceOfSize(7, 7);
    surface.takesPictureSize = true;
    ASSERT_TRUE(LoadPicture(surface, "art/small.bmp"));
    EXPECT_EQ(surface.width, 3);
    EXPECT_EQ(surface.height, 2);
    EXPECT_EQ(surface.pixels, SmallPicture);
    EXPECT_EQ(surface.picture, SmallPicture);
    EXPECT_EQ(surface.pictureWidth, 3);
    EXPECT_EQ(surface.pictureHeight, 2);
    EXPECT_TRUE(surface.dirty);
  }
}

TEST_F(SurfaceLoadPicture, KeepsSizeUnlessTakingPictureSize) {
  WriteBmp("art/small.bmp", 3, 2, SmallPicture, SDL_PIXELFORMAT_BGR24);
  Surface surface = SurfaceOfSize(2, 3);
  ASSERT_TRUE(LoadPicture(surface, "art/small.bmp"));
  EXPECT_EQ(surface.width, 2);
  EXPECT_EQ(surface.height, 3);
  EXPECT_EQ(surface.pixels, (std::vector<uint32_t>{0xFF0000, 0x00FF00, 0x112233, 0x445566,
                                                   Background, Background}));
}

// Each file fails in a different way: it is absent, has the BM mark but no valid header, is empty,
// is a directory, or declares a size far beyond its data.
TEST_F(SurfaceLoadPicture, UnreadableFileLeavesSurfaceAsItWas) {
  std::ofstream(directory_ / "art/corrupt.bmp") << "BM this is not a picture";
  std::ofstream(directory_ / "art/empty.bmp");
  // A header that declares 100,000 x 100,000 pixels over three real ones.
  WriteBmp("art/huge.bmp", 3, 2, SmallPicture, SDL_PIXELFORMAT_BGR24);
  {
    // The stream is scoped so that it closes and flushes the patched header before anything reads
    // the file.
    std::fstream file(directory_ / "art/huge.bmp", std::ios::in | std::ios::out | std::ios::binary);
    const char size[8] = {'\xA0', '\x86', '\x01', '\x00', '\xA0', '\x86', '\x01', '\x00'};
    // Offset 18 is where the BMP info header keeps the width, followed at once by the height.
    file.seekp(18);
    file.write(size, sizeof size);
  }
  for (const char* name :
       {"art/missing.bmp", "art/corrupt.bmp", "art/empty.bmp", "art", "art/huge.bmp"}) {
    SCOPED_TRACE(name);
    Surface surface = SurfaceOfSize(2, 2);
    surface.takesPictureSize = true;
    // Setting the picture while takesPictureSize is on makes the surface 3x2. A failed load must
    // neither resize it nor repaint the altered pixel.
    SetPicture(surface, 3, 2, SmallPicture);
    surface.pixels[1] = 0xABCDEF;  // drawing that must survive
    surface.dirty = false;
    const Surface before = surface;
    EXPECT_FALSE(LoadPicture(surface, name));
    ExpectSameSurface(surface, before);
  }
}

// A picture that cannot be loaded would be a black screen with no word why:
// the first in a run is told in a message naming the picture and the folder
// it was looked for in; the rest, most likely missing alike, are not.
struct PictureMessageCase {
  const char* name;
  // Builds the state of the art folder for the case before the loads run.
  std::function<void(const std::filesystem::path& art)> make;  // the art folder
  std::function<std::string(const std::filesystem::path& art)> message;
};

// Lets test output show the case name instead of the raw bytes of the struct.
void PrintTo(const PictureMessageCase& c, std::ostream* out) {
  *out << c.name;
}

const char* const kGoesOn =
    " The game goes on without it; reinstalling the game puts its pictures back.";

class PictureMessageTest : public HeadlessTest,
                           public ::testing::WithParamInterface<PictureMessageCase> {};

// Two different missing names and a repeat all fail, but only the first failure produces a
// message.
TEST_P(PictureMessageTest, TheFirstPictureNotLoadedIsToldOnce) {
  const std::filesystem::path art = programDirectory / "art";
  // std::filesystem::remove deletes the link itself and not the pictures it points to, so each
  // case starts with no art folder.
  std::filesystem::remove(art);  // the link to the built pictures
  GetParam().make(art);
  Surface surface = SurfaceOfSize(2, 2);
  EXPECT_FALSE(LoadPicture(surface, "art/if05.bmp"));
  EXPECT_FALSE(LoadPicture(surface, "art/if06.bmp"));
  EXPECT_FALSE(LoadPicture(surface, "art/if05.bmp"));
  EXPECT_EQ(MessageHistory(), std::vector<std::string>{GetParam().message(art)});
}

// The last argument names each test after its case, so output reads
// Pictures/PictureMessageTest.PictureMissing and so on.
INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureMessageTest,
    ::testing::Values(PictureMessageCase{"NoPicturesFolder", [](const std::filesystem::path&) {},
                                         [](const std::filesystem::path& art) {
                                           return "Thistlebrook cannot find its pictures folder, " +
                                                  art.string() + "." + kGoesOn;
                                         }},
                      PictureMessageCase{
                          "PictureMissing",
                          [](const std::filesystem::path& art) {
                            std::filesystem::create_directory(art);
                          },
                          [](const std::filesystem::path& art) {
                            return "Thistlebrook cannot find the picture if05.bmp in its "
                                   "pictures folder, " +
                                   art.string() + "." + kGoesOn;
                          }},
                      PictureMessageCase{"PictureDamaged",
                                         [](const std::filesystem::path& art) {
                                           std::filesystem::create_directory(art);
                                           std::ofstream(art / "if05.bmp") << "BM not a picture";
                                         },
                                         [](const std::filesystem::path& art) {
                                           return "Thistlebrook cannot show the picture " +
                                                  (art / "if05.bmp").string() +
                                                  ": it is not a picture it can read." + kGoesOn;
                                         }}),
    [](const auto& info) { return std::string(info.param.name); });

// Pictures that load say nothing, and a new run (the window reset) tells
// its own first failure again.
using PictureRunTest = HeadlessTest;

// This relies on HeadlessTest's art link holding if00.bmp. ResetWindowState starts a new run, so
// the repeated failure on none.bmp is told again, giving two messages in all.
TEST_F(PictureRunTest, PicturesThatLoadSayNothingAndEachRunTellsItsFirstFailure) {
  Surface surface = SurfaceOfSize(2, 2);
  EXPECT_TRUE(LoadPicture(surface, "art/if00.bmp"));
  EXPECT_TRUE(MessageHistory().empty());
  EXPECT_FALSE(LoadPicture(surface, "art/none.bmp"));
  ResetWindowState();
  EXPECT_FALSE(LoadPicture(surface, "art/none.bmp"));
  EXPECT_EQ(MessageHistory().size(), 2u);
}

}  // namespace
