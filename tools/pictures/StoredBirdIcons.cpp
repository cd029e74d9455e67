#include "StoredBirdIcons.h"

#include <cstdlib>

#include "Pixels.h"
#include "Rgb.h"
#include "SpriteCutout.h"
#include "scenery/birds/GameBirds.h"
#include "state/SheetLayout.h"

namespace {

constexpr int kSpecies = 10;
constexpr int kIconWidth = sheet::kBirdIconWidth;
constexpr int kIconHeight = sheet::kBirdIconHeight;
constexpr int kIconTop = 252;
constexpr int kMaskTop = kIconTop + kIconHeight;
// Room around an icon for moving the bird within it.
constexpr int kPad = 8;
// A hit's feathers take their colours from 2x2 blocks at x 10..19 of the
// first icon's row 18 (y 270 of the sheet): the body must cover x 10..20 of
// rows 18 and 19.
constexpr int kFeatherLeft = 10;
constexpr int kFeatherRight = 20;
constexpr int kFeatherTop = 18;
constexpr int kFeatherBottom = 19;
constexpr int kMarkerSize = 8;
constexpr int kMarkerLeft = 300;
constexpr int kMarkerTop = 84;
constexpr int kMarkerMaskTop = 92;

struct SheetPlace {
  int left;
  int imageTop;
  int maskTop;
};

struct Shift {
  int x = 0;
  int y = 0;
};

Image NewImage(int width, int height) {
  return Image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
}

void CutOut(cairo_surface_t* sheet, cairo_surface_t* painted, SheetPlace place) {
  CutOutSprite(sheet, painted, nullptr, SpriteShadowStyle{}, place.left, place.imageTop,
               place.maskTop);
}

// The bird painted into an icon's box with a margin of kPad all round.
Image PaintPaddedBird(int species, int plumage) {
  Image padded = NewImage(kIconWidth + 2 * kPad, kIconHeight + 2 * kPad);
  cairo_t* cr = cairo_create(padded.get());
  PaintGameBird(cr, BirdPainting{species + 1, plumage, BirdPose::Hanging}, kPad, kPad, kIconWidth,
                kIconHeight);
  cairo_destroy(cr);
  cairo_surface_flush(padded.get());
  return padded;
}

bool Solid(cairo_surface_t* image, int x, int y) {
  return (PixelRow(image, y)[x] >> 24u) >= 128u;
}

// Whether the icon taken with this shift holds every solid pixel.
bool FitsIcon(cairo_surface_t* padded, Shift shift) {
  for (int y = 0; y < kIconHeight + 2 * kPad; ++y) {
    for (int x = 0; x < kIconWidth + 2 * kPad; ++x) {
      int iconX = x - kPad - shift.x;
      int iconY = y - kPad - shift.y;
      bool inIcon = iconX >= 0 && iconX < kIconWidth && iconY >= 0 && iconY < kIconHeight;
      if (!inIcon && Solid(padded, x, y)) return false;
    }
  }
  return true;
}

bool CoversFeathers(cairo_surface_t* padded, Shift shift) {
  for (int y = kFeatherTop; y <= kFeatherBottom; ++y)
    for (int x = kFeatherLeft; x <= kFeatherRight; ++x)
      if (!Solid(padded, x + kPad + shift.x, y + kPad + shift.y)) return false;
  return true;
}

// The smallest move of the species' birds within their icons that puts the
// first plumage's body under the feather pixels and clips neither bird.
// Unmoved when none does (the bird painter must then be changed).
Shift FeatherShift(cairo_surface_t* first, cairo_surface_t* second) {
  for (int distance = 0; distance <= 2 * kPad; ++distance) {
    for (int y = -kPad; y <= kPad; ++y) {
      for (int x = -kPad; x <= kPad; ++x) {
        Shift shift{x, y};
        if (std::abs(x) + std::abs(y) != distance) continue;
        if (CoversFeathers(first, shift) && FitsIcon(first, shift) && FitsIcon(second, shift))
          return shift;
      }
    }
  }
  return Shift{};
}

Image TakeIcon(cairo_surface_t* padded, Shift shift) {
  Image icon = NewImage(kIconWidth, kIconHeight);
  cairo_t* cr = cairo_create(icon.get());
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, padded, -kPad - shift.x, -kPad - shift.y);
  cairo_paint(cr);
  cairo_destroy(cr);
  return icon;
}

}  // namespace

void PaintBirdIcons(cairo_surface_t* sheet) {
  for (int species = 0; species < kSpecies; ++species) {
    Image birds[] = {PaintPaddedBird(species, 0), PaintPaddedBird(species, 1)};
    Shift shift = FeatherShift(birds[0].get(), birds[1].get());
    for (int plumage = 0; plumage < 2; ++plumage) {
      int left = (species * 2 + plumage) * kIconWidth;
      Image icon = TakeIcon(birds[plumage].get(), shift);
      CutOut(sheet, icon.get(), SheetPlace{left, kIconTop, kMaskTop});
    }
  }
}

void PaintBirdMarker(cairo_surface_t* sheet) {
  Image marker = NewImage(kMarkerSize, kMarkerSize);
  cairo_t* cr = cairo_create(marker.get());
  cairo_pattern_t* glow = cairo_pattern_create_radial(3, 3, 0.3, 4, 4, 4);
  AddColourStop(glow, 0.0, HexColour(0xFFD08A));
  AddColourStop(glow, 0.45, HexColour(0xFF6A26));
  AddColourStop(glow, 1.0, HexColour(0xB02A10));
  cairo_arc(cr, 4, 4, 3.6, 0, 6.2832);
  cairo_set_source(cr, glow);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(glow);
  cairo_set_line_width(cr, 1.0);
  SetColour(cr, HexColour(0x3A0C02));
  cairo_stroke(cr);
  cairo_destroy(cr);
  CutOut(sheet, marker.get(), SheetPlace{kMarkerLeft, kMarkerTop, kMarkerMaskTop});
}
