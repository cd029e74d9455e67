/*
 * Builds PNG contact sheets from the generated BMPs. WritePreviews defines the families of files
 * by folder and name prefix. FamilyFiles collects each family's matching .bmp paths in sorted
 * order. WriteSheet loads those files through SDL into Cairo surfaces, lays them out four to a row
 * with filename captions, and writes one PNG per family. Every sheet is attempted even after an
 * earlier failure, and the overall result is true only if the preview folder, every sheet and the
 * field views all succeed.
 */
#include "Previews.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Layout of a sheet. Its width is 8 + 4 × (320 + 8) = 1320 px.
constexpr int kColumns = 4;
constexpr int kTileWidth = 320;
constexpr int kCaptionHeight = 18;
constexpr int kGap = 8;

// `folder` is taken relative to the output folder. A file belongs to the family if its name starts
// with any one of the prefixes; an empty prefix matches every name.
struct Family {
  const char* name;
  const char* folder;
  std::vector<const char*> prefixes;
};

// Files whose names start with one of the family's prefixes, in name order.
std::vector<fs::path> FamilyFiles(const fs::path& outputDir, const Family& family) {
  std::vector<fs::path> files;
  std::error_code error;
  // The error_code overload turns a missing folder into an empty listing instead of an exception,
  // so that family just yields no files.
  for (const auto& entry : fs::directory_iterator(outputDir / family.folder, error)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".bmp") continue;
    for (const char* prefix : family.prefixes) {
      // A starts-with test. The break keeps a file that matches two prefixes from being added
      // twice.
      if (name.rfind(prefix, 0) == 0) {
        files.push_back(entry.path());
        break;
      }
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

// A picture as a Cairo surface (the caller destroys it); null when unreadable.
cairo_surface_t* ReadPicture(const fs::path& file) {
  // Converting to ARGB8888 gives the same four-byte native layout as Cairo's RGB24, whose top byte
  // is ignored. The rows are copied one at a time because SDL's pitch and Cairo's stride may
  // differ.
  SDL_Surface* loaded = SDL_LoadBMP(file.string().c_str());
  if (!loaded) return nullptr;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!argb) return nullptr;
  cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_RGB24, argb->w, argb->h);
  unsigned char* data = cairo_image_surface_get_data(picture);
  const int stride = cairo_image_surface_get_stride(picture);
  for (int y = 0; y < argb->h; ++y) {
    std::copy_n(static_cast<unsigned char*>(argb->pixels) + y * argb->pitch, argb->w * 4,
                data + y * stride);
  }
  // Cairo must be told that its pixels were written directly before the surface is drawn from.
  cairo_surface_mark_dirty(picture);
  SDL_FreeSurface(argb);
  return picture;
}

// The scale only ever shrinks a picture. A 640×480 picture scales by 0.5 to 240 px high, while a
// picture 200 px wide keeps its full height.
double TileHeight(cairo_surface_t* picture) {
  const double scale = std::min(1.0, double(kTileWidth) / cairo_image_surface_get_width(picture));
  return cairo_image_surface_get_height(picture) * scale;
}

// The save and restore confine the scaling to the picture, so the 12 px caption is drawn at normal
// size. Its baseline sits 13 px under the picture, inside the 18 px caption band.
void DrawTile(cairo_t* cr, cairo_surface_t* picture, const fs::path& file, double x, double y) {
  const double scale = std::min(1.0, double(kTileWidth) / cairo_image_surface_get_width(picture));
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, picture, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_set_source_rgb(cr, 0.9, 0.85, 0.7);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 12);
  cairo_move_to(cr, x, y + TileHeight(picture) + 13);
  cairo_show_text(cr, file.filename().string().c_str());
}

bool WriteSheet(const std::vector<fs::path>& files, const fs::path& target) {
  std::vector<cairo_surface_t*> pictures;
  for (const fs::path& file : files) {
    if (cairo_surface_t* picture = ReadPicture(file)) pictures.push_back(picture);
  }
  // An empty family, or one with no readable pictures, writes no sheet and still counts as
  // success.
  if (pictures.empty()) return true;
  // Rows are as tall as their tallest picture.
  std::vector<double> rowHeights((pictures.size() + kColumns - 1) / kColumns, 0);
  for (size_t i = 0; i < pictures.size(); ++i) {
    rowHeights[i / kColumns] = std::max(rowHeights[i / kColumns], TileHeight(pictures[i]));
  }
  // Height is the top gap plus, for each row, its tallest picture, its caption band and a gap. One
  // row of 240-high tiles gives 8 + 240 + 18 + 8 = 274.
  double height = kGap;
  for (double row : rowHeights) height += row + kCaptionHeight + kGap;
  const int width = kGap + kColumns * (kTileWidth + kGap);
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, int(height));
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 0.15, 0.15, 0.17);
  cairo_paint(cr);
  double y = kGap;
  for (size_t i = 0; i < pictures.size(); ++i) {
    const size_t row = i / kColumns;
    DrawTile(cr, pictures[i], files[i], kGap + double(i % kColumns) * (kTileWidth + kGap), y);
    // Moves down a row after the fourth column, or after the last picture if the row is short.
    if (i % kColumns == kColumns - 1 || i + 1 == pictures.size()) {
      y += rowHeights[row] + kCaptionHeight + kGap;
    }
    cairo_surface_destroy(pictures[i]);
  }
  cairo_destroy(cr);
  const bool written =
      cairo_surface_write_to_png(sheet, target.string().c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(sheet);
  if (!written) std::fprintf(stderr, "cannot write %s\n", target.string().c_str());
  return written;
}

}  // namespace

// The "stored" family takes its own folder with an empty prefix, so every BMP in that folder goes
// on one sheet. A failure to create the preview folder is recorded, but the sheets are still
// attempted.
bool WritePreviews(const fs::path& outputDir, const fs::path& previewDir) {
  const std::vector<Family> families = {
      {"intro-and-menus", "art", {"logo", "if", "help", "jrnl", "10c"}},
      {"field", "art", {"ts", "hs"}},
      {"shooting", "art", {"bg", "ga", "gs"}},
      {"birds", "art", {"bs"}},
      {"stored", "stored", {""}},
  };
  std::error_code error;
  fs::create_directories(previewDir, error);
  bool written = !error;
  for (const Family& family : families) {
    written = WriteSheet(FamilyFiles(outputDir, family),
                         previewDir / (std::string(family.name) + ".png")) &&
              written;
  }
  // The field views are written last. Because `written` is on the right of `&&`, they are
  // attempted whatever happened before.
  return WriteFieldPreviews(outputDir, previewDir / "field-views.png") && written;
}
