#include "scenery/birds/BirdShading.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace birds {

namespace {

constexpr Rgb kSunlight = HexColour(0xFFF4DC);
constexpr Rgb kShadow = HexColour(0x20182A);

struct PathBounds {
  Spot centre;
  double radius = 1;
};

PathBounds BoundsOfPath(cairo_t* cr) {
  double left = 0, top = 0, right = 0, bottom = 0;
  cairo_path_extents(cr, &left, &top, &right, &bottom);
  double radius = std::max(0.5 * std::hypot(right - left, bottom - top), 1e-3);
  return PathBounds{Spot{(left + right) / 2, (top + bottom) / 2}, radius};
}

void AddOverlayStops(cairo_pattern_t* shade, double strength) {
  AddColourStop(shade, 0.0, kSunlight, 0.38 * strength);
  AddColourStop(shade, 0.42, kSunlight, 0.0);
  AddColourStop(shade, 0.62, kShadow, 0.0);
  AddColourStop(shade, 1.0, kShadow, 0.62 * strength);
}

// Gradient sources cost cairo many times what a small image does, and
// thousands of birds are painted, so the light and shade are drawn once
// into small images (per strength in tenths) and stretched over each part.
constexpr int kTextureSize = 32;
constexpr int kStrengths = 21;

cairo_surface_t* MakeOverlayTexture(bool rounded, double strength) {
  cairo_surface_t* texture =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kTextureSize, kTextureSize);
  cairo_t* cr = cairo_create(texture);
  double middle = kTextureSize / 2.0;
  cairo_pattern_t* shade =
      rounded ? cairo_pattern_create_radial(middle, middle, 0, middle, middle, middle)
              : cairo_pattern_create_linear(0, 0, kTextureSize, 0);
  AddOverlayStops(shade, strength);
  cairo_set_source(cr, shade);
  cairo_paint(cr);
  cairo_pattern_destroy(shade);
  cairo_destroy(cr);
  return texture;
}

using OverlayTextures = std::array<std::array<cairo_surface_t*, kStrengths>, 2>;

OverlayTextures MakeOverlayTextures() {
  OverlayTextures textures{};
  for (int rounded = 0; rounded < 2; ++rounded) {
    for (int step = 0; step < kStrengths; ++step) {
      textures[rounded][step] = MakeOverlayTexture(rounded == 1, step / 10.0);
    }
  }
  return textures;
}

// Made once, on first use, and kept for the life of the program.
cairo_surface_t* OverlayTexture(bool rounded, double strength) {
  static const OverlayTextures textures = MakeOverlayTextures();
  int step = std::clamp(static_cast<int>(std::lround(strength * 10)), 0, kStrengths - 1);
  return textures[rounded ? 1 : 0][step];
}

void FillWithTexture(cairo_t* cr, cairo_surface_t* texture, const cairo_matrix_t& toTexture) {
  cairo_pattern_t* source = cairo_pattern_create_for_surface(texture);
  cairo_pattern_set_extend(source, CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(source, CAIRO_FILTER_BILINEAR);
  cairo_pattern_set_matrix(source, &toTexture);
  cairo_set_source(cr, source);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(source);
}

}  // namespace

Rgb Lighter(Rgb colour, double amount) {
  return MixColours(colour, kSunlight, std::clamp(amount, 0.0, 1.0));
}

Rgb Darker(Rgb colour, double amount) {
  // Shadows lose light and turn a little cool, as in evening light.
  return MixColours(colour, kShadow, std::clamp(amount, 0.0, 1.0));
}

Spot TowardsLight(cairo_t* cr) {
  double dx = -1, dy = -1.2;
  cairo_device_to_user_distance(cr, &dx, &dy);
  double length = std::max(std::hypot(dx, dy), 1e-9);
  return Spot{dx / length, dy / length};
}

void FillRounded(cairo_t* cr, Rgb base, double contrast) {
  SetColour(cr, base);
  cairo_fill_preserve(cr);
  ShadeRounded(cr, contrast);
}

void FillFlat(cairo_t* cr, Rgb base, double contrast) {
  SetColour(cr, base);
  cairo_fill_preserve(cr);
  ShadeFlat(cr, contrast);
}

void ShadeRounded(cairo_t* cr, double strength) {
  PathBounds bounds = BoundsOfPath(cr);
  Spot light = TowardsLight(cr);
  double r = bounds.radius;
  Spot bright{bounds.centre.x + light.x * r * 0.45, bounds.centre.y + light.y * r * 0.45};
  double scale = kTextureSize / 2.0 / (r * 1.45);
  double middle = kTextureSize / 2.0;
  cairo_matrix_t toTexture;
  cairo_matrix_init(&toTexture, scale, 0, 0, scale, middle - scale * bright.x,
                    middle - scale * bright.y);
  FillWithTexture(cr, OverlayTexture(true, strength), toTexture);
}

void ShadeFlat(cairo_t* cr, double strength) {
  PathBounds bounds = BoundsOfPath(cr);
  Spot light = TowardsLight(cr);
  double r = bounds.radius;
  Spot lit{bounds.centre.x + light.x * r, bounds.centre.y + light.y * r};
  double scale = kTextureSize / (2 * r);
  // Texture x runs from the lit edge away from the light; y, along which
  // the texture does not change, runs across.
  cairo_matrix_t toTexture;
  cairo_matrix_init(&toTexture, -light.x * scale, light.y * scale, -light.y * scale,
                    -light.x * scale, scale * (light.x * lit.x + light.y * lit.y),
                    kTextureSize / 2.0);
  FillWithTexture(cr, OverlayTexture(false, strength), toTexture);
}

void FillOutline(cairo_t* cr, const BirdPen& pen) {
  SetColour(cr, pen.outlineColour);
  cairo_set_line_width(cr, 2 * pen.outline);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_BEVEL);
  // Only the ring shows: the part's own colours cover the inner half.
  cairo_stroke_preserve(cr);
}

void StrokeInnerLine(cairo_t* cr, const BirdPen& pen, double alpha) {
  SetColour(cr, pen.outlineColour, alpha);
  cairo_set_line_width(cr, pen.outline * 0.8);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_BEVEL);
  cairo_stroke_preserve(cr);
}

}  // namespace birds
