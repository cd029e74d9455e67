// The application icon for the desktop's menus: a gilt thistle tooled into an
// oxblood leather tile with stitched edges, the main menu's look, written as
// PNG at the hicolor theme's sizes. Each size is drawn on a 256-unit design
// scaled down, so the small ones keep the same composition.
#include <cairo-svg.h>
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "ContentGroups.h"
#include "Panels.h"
#include "Rgb.h"
#include "Shapes.h"
#include "scenery/common/GiltTooling.h"

namespace {

constexpr double kDesignSize = 256;
constexpr int kSizes[] = {16, 32, 48, 64, 128, 256};
constexpr const char* kIconName = "io.github.thistlebrook.Thistlebrook.png";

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

}  // namespace

bool MakeAppIcon(const std::filesystem::path& outputDir) {
  bool made = WriteScalableIcon(outputDir);
  for (const int size : kSizes) made = WriteIcon(outputDir, size) && made;
  return made;
}
