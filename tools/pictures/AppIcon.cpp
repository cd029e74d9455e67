// The application icon for the desktop's menus: a gilt thistle tooled into an
// oxblood leather tile with stitched edges, the main menu's look, written as
// PNG at the hicolor theme's sizes. Each size is drawn on a 256-unit design
// scaled down, so the small ones keep the same composition. The game's window
// carries the same design as a 32-bit BMP with alpha, the one format it reads.
#include <SDL.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "ContentFiles.h"
#include "ContentGroups.h"
#include "Panels.h"
#include "Rgb.h"
#include "Shapes.h"
#include "scenery/common/GiltTooling.h"

namespace {

constexpr double kDesignSize = 256;
constexpr int kSizes[] = {16, 32, 48, 64, 128, 256};
constexpr const char* kIconName = "io.github.thistlebrook.Thistlebrook.png";
// Large enough for task bars and the Alt-Tab switcher, which scale it down.
constexpr int kWindowIconSize = 64;

void PaintIcon(cairo_t* cr) {
  const Box tile{8, 8, kDesignSize - 16, kDesignSize - 16};
  PaintLeatherPanel(cr, tile, 36, 4117, HexColour(0x6B1E1A));
  PaintStitching(cr, InsetBox(tile, 12), 26, 0.85);
  PaintGiltThistle(cr, Spot{kDesignSize / 2 + 4, 218}, 178, 211);
}

bool WriteIcon(const std::filesystem::path& outputDir, int size) {
  const std::string folder = std::to_string(size) + "x" + std::to_string(size);
  const std::filesystem::path directory = outputDir / "icons/hicolor" / folder / "apps";
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, size / kDesignSize, size / kDesignSize);
  PaintIcon(cr);
  cairo_destroy(cr);
  const std::filesystem::path file = directory / kIconName;
  const bool written =
      !error && cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  if (!written) std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
  return written;
}

// The same design as a scalable icon; the leather's grain is kept as the
// raster Cairo embeds.
bool WriteScalableIcon(const std::filesystem::path& outputDir) {
  const std::filesystem::path directory = outputDir / "icons/hicolor/scalable/apps";
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  const std::filesystem::path file = directory / "io.github.thistlebrook.Thistlebrook.svg";
  cairo_surface_t* surface = cairo_svg_surface_create(file.c_str(), kDesignSize, kDesignSize);
  cairo_t* cr = cairo_create(surface);
  PaintIcon(cr);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const bool written = !error && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  if (!written) std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
  return written;
}

// Cairo keeps colours multiplied by their alpha; a window icon (_NET_WM_ICON)
// and a BMP's alpha channel take them unmultiplied, or the tile's soft
// edges would darken.
uint32_t Unpremultiplied(uint32_t pixel) {
  const uint32_t alpha = pixel >> 24;
  if (alpha == 0) return 0;
  if (alpha == 255) return pixel;
  uint32_t result = alpha << 24;
  for (const int shift : {16, 8, 0}) {
    const uint32_t channel = (pixel >> shift) & 0xFF;
    const uint32_t straight = (channel * 255 + alpha / 2) / alpha;
    result |= (straight > 255 ? 255 : straight) << shift;
  }
  return result;
}

bool WriteWindowIcon(const std::filesystem::path& outputDir) {
  cairo_surface_t* drawing =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWindowIconSize, kWindowIconSize);
  cairo_t* cr = cairo_create(drawing);
  cairo_scale(cr, kWindowIconSize / kDesignSize, kWindowIconSize / kDesignSize);
  PaintIcon(cr);
  cairo_destroy(cr);
  cairo_surface_flush(drawing);
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, kWindowIconSize, kWindowIconSize, 32,
                                                     SDL_PIXELFORMAT_ARGB8888);
  const std::filesystem::path file = ArtFile(outputDir, "icon.bmp");
  bool written = false;
  if (icon) {
    const unsigned char* rows = cairo_image_surface_get_data(drawing);
    const int stride = cairo_image_surface_get_stride(drawing);
    for (int y = 0; y < kWindowIconSize; ++y) {
      const auto* from = reinterpret_cast<const uint32_t*>(rows + y * stride);
      auto* to =
          reinterpret_cast<uint32_t*>(static_cast<unsigned char*>(icon->pixels) + y * icon->pitch);
      for (int x = 0; x < kWindowIconSize; ++x) to[x] = Unpremultiplied(from[x]);
    }
    // An ARGB surface is saved as a 32-bit BMP that keeps its alpha mask.
    written = SDL_SaveBMP(icon, file.string().c_str()) == 0;
    SDL_FreeSurface(icon);
  }
  cairo_surface_destroy(drawing);
  if (!written)
    std::fprintf(stderr, "cannot write %s: %s\n", file.string().c_str(), SDL_GetError());
  return written;
}

}  // namespace

bool MakeAppIcon(const std::filesystem::path& outputDir) {
  bool made = WriteScalableIcon(outputDir);
  made = WriteWindowIcon(outputDir) && made;
  for (const int size : kSizes) made = WriteIcon(outputDir, size) && made;
  return made;
}
