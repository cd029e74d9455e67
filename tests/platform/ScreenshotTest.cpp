// Screenshots: the scene as shown, without the notice, as a 640x480 PNG
// named by the date and time in the screenshot folder, never over another
// file, and a failure reported rather than a crash.
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "platform/WindowInternal.h"
#include "support/HeadlessTest.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSceneWidth = 640;
constexpr int kSceneHeight = 480;

struct LoadedPng {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0x00RRGGBB
};

// On a failed load or conversion, width and height stay 0 and pixels stays empty, so the size
// checks fail instead of crashing.
LoadedPng LoadPng(const std::string& path) {
  LoadedPng loaded;
  SDL_Surface* image = IMG_Load(path.c_str());
  if (!image) return loaded;
  // Converting to RGB888 gives 32-bit pixels in one known layout whatever the PNG stored, so each
  // row can be read as uint32_t.
  SDL_Surface* plain = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGB888, 0);
  SDL_FreeSurface(image);
  if (!plain) return loaded;
  loaded.width = plain->w;
  loaded.height = plain->h;
  for (int y = 0; y < plain->h; ++y) {
    // Rows are stepped by pitch in bytes, which may be larger than w * 4.
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(plain->pixels) +
                                                        y * plain->pitch);
    // Masked to 24 bits so the unused top byte cannot upset comparisons with the scene's
    // 0x00RRGGBB pixels.
    for (int x = 0; x < plain->w; ++x) loaded.pixels.push_back(row[x] & 0xFFFFFF);
  }
  SDL_FreeSurface(plain);
  return loaded;
}

// Whether `name` is "thistlebrook-YYYY-MM-DD-HHMMSS" followed by `ending`.
bool TimeStampedName(const std::string& name, const std::string& ending) {
  const std::string pattern = "thistlebrook-####-##-##-######" + ending;
  // Lengths must match first, so an extra digit or a missing suffix is rejected before the
  // character scan.
  if (name.size() != pattern.size()) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    const bool digit = name[i] >= '0' && name[i] <= '9';
    // A '#' in the pattern accepts any one digit; every other character must match exactly.
    if (pattern[i] == '#' ? !digit : name[i] != pattern[i]) return false;
  }
  return true;
}

std::string StemAt(std::time_t when) {
  std::tm local{};
  // localtime_r fills local without shared static state, and strftime writes the 30-character stem
  // well within the 64-byte buffer.
  localtime_r(&when, &local);
  char stem[64];
  std::strftime(stem, sizeof stem, "thistlebrook-%Y-%m-%d-%H%M%S", &local);
  return stem;
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A scene of every colour in turn, with a hotspot's caption on it, shown
// with a notice over it.
class ScreenshotTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    scene.shown = true;
    ResizeSurface(scene, kSceneWidth, kSceneHeight);
    std::vector<uint32_t> picture(size_t(kSceneWidth * kSceneHeight));
    // Each pixel gets a value derived from its index and masked to 24 bits. Neighbouring pixels
    // differ, so a shifted, cropped or flipped copy would not compare equal.
    for (size_t i = 0; i < picture.size(); ++i) picture[i] = uint32_t(i * 2654435761u) & 0xFFFFFF;
    SetPicture(scene, kSceneWidth, kSceneHeight, picture);
    AddSurface(scene);
    SetVisible(scene, true);
    label.parent = &scene;
    // The label's opaque background and caption are drawn over the scene. That is why the saved
    // image is expected to differ from scene.pixels alone.
    label.rect = Rect{200, 300, 200, 30};
    label.opaque = true;
    label.backColor = Color{10, 60, 20};
    AddHotspot(label);
    SetCaption(label, "Kennel");
    // The notice is put up and events processed before any test runs, so the window already shows
    // it when the screenshot is taken.
    ShowNotice("Volume 70 %", 1.0);
    ProcessEvents();
  }

  Surface scene;
  Hotspot label;
};

TEST_F(ScreenshotTest, SavesTheSceneAsShownWithoutTheNotice) {
  const std::string path = SaveScreenshot();
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(fs::path(path).parent_path(), ScreenshotFolderOfTest());
  const LoadedPng png = LoadPng(path);
  EXPECT_EQ(png.width, kSceneWidth);
  EXPECT_EQ(png.height, kSceneHeight);
  // The PNG must equal the composed scene (picture plus caption). It must not equal the window,
  // which also holds the notice, nor the bare picture.
  EXPECT_TRUE(png.pixels == ComposeScene()->pixels) << "the PNG differs from the scene";
  EXPECT_FALSE(png.pixels == ReadWindowPixels(Rect{0, 0, kSceneWidth, kSceneHeight}))
      << "the notice on the screen is in the PNG";
  EXPECT_FALSE(png.pixels == scene.pixels) << "the caption is missing";
  // Taking the screenshot leaves the notice showing.
  EXPECT_EQ(ShownNotice(), "Volume 70 %");
}

// Files with the names of this second and the next are there already: the
// screenshot takes the next free number and leaves them as they were.
TEST_F(ScreenshotTest, NamedByTheTimeAndNeverOverAnotherFile) {
  fs::create_directories(ScreenshotFolderOfTest());
  const std::time_t now = std::time(nullptr);
  std::set<std::string> taken;
  // The names for now, now + 1 and now + 2, each bare and with -2, are taken. Even if the clock
  // moves on up to two seconds before the save, its stem is taken, and the next free suffix is -3.
  for (std::time_t when : {now, now + 1, now + 2}) {
    for (const char* suffix : {"", "-2"}) {
      const std::string name = StemAt(when) + suffix + ".png";
      std::ofstream(ScreenshotFolderOfTest() / name) << "kept " << name;
      taken.insert(name);
    }
  }
  const std::string path = SaveScreenshot();
  ASSERT_FALSE(path.empty());
  const std::string name = fs::path(path).filename().string();
  EXPECT_TRUE(TimeStampedName(name, "-3.png")) << name;
  for (const std::string& kept : taken) {
    EXPECT_EQ(ReadBytes(ScreenshotFolderOfTest() / kept), "kept " + kept);
  }
  // A second save straight after must find yet another free name, and it must still be a readable
  // 640-wide image.
  const std::string second = SaveScreenshot();
  EXPECT_NE(second, path);
  EXPECT_EQ(LoadPng(second).width, kSceneWidth);
}

TEST_F(ScreenshotTest, MakesTheFoldersItNeeds) {
  // None of these three folder levels exists yet, so the save has to create all of them.
  const fs::path folder = programDirectory / "deep" / "er" / "Thistlebrook";
  SetScreenshotFolderOverride(folder.string());
  const std::string path = SaveScreenshot();
  EXPECT_EQ(fs::path(path).parent_path(), folder);
  EXPECT_TRUE(fs::is_regular_file(path));
}

// Each way of failing gives an empty path and leaves nothing behind.
TEST_F(ScreenshotTest, FailsWithoutACrash) {
  const fs::path aFile = programDirectory / "a-file";
  std::ofstream(aFile) << "not a folder";
  // Neither an existing file nor a folder beneath that file can hold the screenshot. Both must
  // fail, and the file must keep its bytes.
  for (const fs::path& folder : {aFile, aFile / "Thistlebrook"}) {
    SetScreenshotFolderOverride(folder.string());
    EXPECT_EQ(SaveScreenshot(), "") << folder;
  }
  EXPECT_EQ(ReadBytes(aFile), "not a folder");

  SetScreenshotFolderOverride(ScreenshotFolderOfTest().string());
  // With the scene hidden there is nothing to capture. The check on fs::exists shows this is found
  // before the folder is made.
  SetVisible(scene, false);
  EXPECT_EQ(SaveScreenshot(), "") << "no scene is shown";
  EXPECT_FALSE(fs::exists(ScreenshotFolderOfTest()));
}

// The superuser writes anywhere, so this needs an ordinary account.
TEST_F(ScreenshotTest, AFolderThatCannotBeWrittenFails) {
  // Skipped for root, because a folder with only read and search permission would not stop its
  // writes.
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  fs::create_directories(ScreenshotFolderOfTest());
  fs::permissions(ScreenshotFolderOfTest(), fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(SaveScreenshot(), "");
  // Full permission is given back before listing the folder, so the emptiness check and later
  // removal can work.
  fs::permissions(ScreenshotFolderOfTest(), fs::perms::owner_all);
  EXPECT_TRUE(fs::is_empty(ScreenshotFolderOfTest()));
}

}  // namespace
