// The window that covers the screen is a borderless one in the task bar,
// and its icon comes from a BMP file that, when it cannot be used, leaves
// the window without one.
#include <SDL.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Platform.h"
#include "platform/WindowInternal.h"
#include "support/FifoWatchdog.h"
#include "support/HeadlessTest.h"

namespace {

using WindowTest = HeadlessTest;

// The dummy driver has no window manager, so the window covers the display
// by its bounds rather than by the desktop's full-screen state.
TEST_F(WindowTest, CoversTheDisplayBorderlessAndStaysInTheTaskBar) {
  const Uint32 flags = SDL_GetWindowFlags(Internals().window);
  EXPECT_TRUE(flags & SDL_WINDOW_BORDERLESS);
  EXPECT_FALSE(flags & SDL_WINDOW_SKIP_TASKBAR);
  EXPECT_FALSE(flags & SDL_WINDOW_FULLSCREEN);
  EXPECT_FALSE(flags & SDL_WINDOW_RESIZABLE);
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(Internals().window, &width, &height);
  EXPECT_EQ(width, 1024);
  EXPECT_EQ(height, 768);
}

uint8_t AlphaAt(const SDL_Surface* icon, int x, int y) {
  const auto* row = static_cast<const uint8_t*>(icon->pixels) + y * icon->pitch;
  return uint8_t(reinterpret_cast<const uint32_t*>(row)[x] >> 24);
}

TEST_F(WindowTest, TheBuiltIconLoadsWithItsTransparentCorners) {
  SDL_Surface* icon = LoadWindowIcon((BuildDirectory() / "art/icon.bmp").string());
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->w, 64);
  EXPECT_EQ(icon->h, 64);
  EXPECT_EQ(icon->format->format, SDL_PIXELFORMAT_ARGB8888);
  EXPECT_EQ(AlphaAt(icon, 0, 0), 0);
  EXPECT_EQ(AlphaAt(icon, 63, 63), 0);
  EXPECT_EQ(AlphaAt(icon, 32, 32), 255);
  SDL_FreeSurface(icon);
}

// A BMP of `width` x `height` with three bytes a pixel.
void WriteBmp(const std::filesystem::path& file, int width, int height) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_BGR24);
  ASSERT_NE(surface, nullptr);
  ASSERT_EQ(SDL_SaveBMP(surface, file.string().c_str()), 0);
  SDL_FreeSurface(surface);
}

TEST_F(WindowTest, AnIconFileThatCannotBeUsedGivesNoIcon) {
  const auto folder = programDirectory;
  std::ofstream(folder / "empty.bmp");
  std::ofstream(folder / "garbage.bmp") << "BM this is no picture at all";
  WriteBmp(folder / "huge.bmp", 1000, 2);
  std::filesystem::create_directory(folder / "folder.bmp");
  ASSERT_EQ(mkfifo((folder / "fifo.bmp").c_str(), 0600), 0);
  {
    FifoWatchdog watchdog(folder / "fifo.bmp");
    for (const char* name :
         {"missing.bmp", "empty.bmp", "garbage.bmp", "huge.bmp", "folder.bmp", "fifo.bmp"}) {
      SCOPED_TRACE(name);
      SDL_Surface* icon = LoadWindowIcon((folder / name).string());
      EXPECT_EQ(icon, nullptr);
      SDL_FreeSurface(icon);
    }
    EXPECT_FALSE(watchdog.Released()) << "the icon's loading waited on a FIFO";
  }
  WriteBmp(folder / "plain.bmp", 16, 16);
  SDL_Surface* plain = LoadWindowIcon((folder / "plain.bmp").string());
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(AlphaAt(plain, 3, 3), 255);  // a picture without alpha is opaque
  SDL_FreeSurface(plain);
}

}  // namespace
