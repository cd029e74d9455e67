// Puts the shown surfaces, with the controls laid over them, on the screen.
#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/CheckBoxArt.h"
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "platform/Text.h"
#include "platform/WindowInternal.h"
#include "platform/XConnection.h"

namespace {

// Text heights in pixels: tooltips are lettered one pixel smaller than hotspot captions.
constexpr int kTooltipPixelSize = 12;
constexpr int kCaptionPixelSize = 13;

// A borrowed view of a row-by-row buffer of width * height pixels, which the drawing helpers below
// write into. It owns nothing, so the buffer must outlive every use of the view.
struct Canvas {
  uint32_t* pixels;
  int width;
  int height;
};

// Only the part of rect that lies inside the canvas is filled. A rect hanging over an edge is cut
// to fit, and one lying wholly outside draws nothing.
void FillRect(Canvas canvas, Rect rect, uint32_t color) {
  const Rect clipped = IntersectRects(rect, Rect{0, 0, canvas.width, canvas.height});
  for (int y = clipped.top; y < clipped.Bottom(); ++y) {
    uint32_t* row = canvas.pixels + y * canvas.width;
    std::fill(row + clipped.left, row + clipped.Right(), color);
  }
}

// Draws four strips, each `border` pixels thick, along the inside of the rect's edges; the corners
// are filled twice. For example, a 10x6 rect with border 1 leaves an 8x4 hole in the middle.
void DrawOutline(Canvas canvas, Rect rect, int border, uint32_t color) {
  FillRect(canvas, Rect{rect.left, rect.top, rect.width, border}, color);
  FillRect(canvas, Rect{rect.left, rect.Bottom() - border, rect.width, border}, color);
  FillRect(canvas, Rect{rect.left, rect.top, border, rect.height}, color);
  FillRect(canvas, Rect{rect.Right() - border, rect.top, border, rect.height}, color);
}

void DrawHotspot(Canvas canvas, const Hotspot& hotspot) {
  if (!hotspot.visible) return;
  // The back colour goes down before the caption so the text lies on top of it.
  if (hotspot.opaque) FillRect(canvas, hotspot.rect, PackColor(hotspot.backColor));
  if (hotspot.caption.empty()) return;
  // Captions are bold and centred in the hotspot.
  const TextStyle style{kCaptionPixelSize, true, hotspot.foreColor};
  const Point size = MeasureText(hotspot.caption, style);
  // Centres the caption. For example, a 100-pixel-wide hotspot and a 40-pixel caption start the
  // text 30 pixels in. A caption wider than its hotspot starts left of the hotspot's edge.
  DrawTextOnPixels(canvas.pixels, canvas.width, canvas.height,
                   hotspot.rect.left + (hotspot.rect.width - size.x) / 2,
                   hotspot.rect.top + (hotspot.rect.height - size.y) / 2, hotspot.caption, style);
}

void DrawCheckBox(Canvas canvas, const CheckBox& checkBox) {
  if (!checkBox.visible) return;
  // The art is always kCheckBoxSize square, whatever the size of the check box's rect. It is drawn
  // fresh on every compose from the value, and any nonzero value shows as ticked.
  std::vector<uint32_t> art(kCheckBoxSize * kCheckBoxSize);
  DrawCheckBoxArt(art.data(), kCheckBoxSize, checkBox.value != 0);
  const Rect target =
      IntersectRects(Rect{checkBox.rect.left, checkBox.rect.top, kCheckBoxSize, kCheckBoxSize},
                     Rect{0, 0, canvas.width, canvas.height});
  for (int y = target.top; y < target.Bottom(); ++y) {
    for (int x = target.left; x < target.Right(); ++x) {
      // target is the clipped square, so subtracting the box's own corner gives the position
      // within the art. This stays correct even when part of the box lies off the canvas.
      canvas.pixels[y * canvas.width + x] =
          art[(y - checkBox.rect.top) * kCheckBoxSize + (x - checkBox.rect.left)];
    }
  }
}

const std::string* HoveredTooltip(const Surface& surface) {
  const WindowInternals& window = Internals();
  // Gives a text only while the window shows tooltips and the pointer hovers over this very
  // surface. A hovered hotspot's text wins over a check box's, and an empty text counts as no
  // tooltip.
  if (!window.tooltipShown || window.hovered.surface != &surface) return nullptr;
  if (window.hovered.hotspot && !window.hovered.hotspot->tooltip.empty()) {
    return &window.hovered.hotspot->tooltip;
  }
  if (window.hovered.checkBox && !window.hovered.checkBox->tooltip.empty()) {
    return &window.hovered.checkBox->tooltip;
  }
  return nullptr;
}

// A pale yellow box with a thin dark border, below and right of the pointer,
// kept inside the surface.
void DrawTooltip(Canvas canvas, const Surface& surface, const std::string& text) {
  const TextStyle style{kTooltipPixelSize, false, Color{0, 0, 0}};
  const Point size = MeasureText(text, style);
  const Point pointer = Internals().pointer;
  // The box is placed in surface pixels, 22 below the pointer, with 4 pixels of room left and
  // right of the text and 2 above and below. For example, a pointer at screen (500, 300) over a
  // surface placed at (100, 50) puts the box's corner at (400, 272).
  Rect box{pointer.x - surface.left, pointer.y - surface.top + 22, size.x + 8, size.y + 4};
  if (box.Right() > canvas.width) box.left = canvas.width - box.width;
  // A box that runs past the right edge is moved left to end at the edge. One that runs past the
  // bottom flips above the pointer, leaving 4 pixels to spare. The clamps to 0 come last, so a box
  // larger than the canvas keeps its top left corner on the canvas.
  if (box.Bottom() > canvas.height) box.top = pointer.y - surface.top - box.height - 4;
  if (box.left < 0) box.left = 0;
  if (box.top < 0) box.top = 0;
  FillRect(canvas, box, 0xFFFFE1);
  DrawOutline(canvas, box, 1, 0x000000);
  DrawTextOnPixels(canvas.pixels, canvas.width, canvas.height, box.left + 4, box.top + 2, text,
                   style);
}

void ComposeSurface(const Surface& surface, std::vector<uint32_t>& composed) {
  // Works on a copy, so surface.pixels stay as the game drew them. The layers go hotspots, then
  // check boxes, then shapes, then the tooltip, each over the ones before; within one kind, the
  // window's list order decides which lies on top.
  composed = surface.pixels;
  const Canvas canvas{composed.data(), surface.width, surface.height};
  const WindowInternals& window = Internals();
  for (const Hotspot* hotspot : window.hotspots) {
    if (hotspot->parent == &surface) DrawHotspot(canvas, *hotspot);
  }
  for (const CheckBox* checkBox : window.checkBoxes) {
    if (checkBox->parent == &surface) DrawCheckBox(canvas, *checkBox);
  }
  for (const Shape* shape : window.shapes) {
    if (shape->parent == &surface && shape->visible) {
      DrawOutline(canvas, shape->rect, shape->borderWidth, PackColor(shape->color));
    }
  }
  if (const std::string* tooltip = HoveredTooltip(surface)) {
    DrawTooltip(canvas, surface, *tooltip);
  }
}

void BlitToWindow(SDL_Surface* target, const Surface& surface, std::vector<uint32_t>& composed) {
  // The SDL surface borrows composed's pixels without copying them, so composed must not change or
  // be freed before the SDL_FreeSurface below.
  SDL_Surface* source =
      SDL_CreateRGBSurfaceWithFormatFrom(composed.data(), surface.width, surface.height, 32,
                                         surface.width * 4, SDL_PIXELFORMAT_RGB888);
  if (!source) return;
  const Rect place = ScreenToWindow(Rect{surface.left, surface.top, surface.width, surface.height});
  SDL_Rect destination{place.left, place.top, place.width, place.height};
  if (SceneScale() != 1.0) {
    // SDL_SoftStretchLinear is used only when the window surface has the source's pixel format,
    // which that function needs. In any other case, or when it fails, SDL_BlitScaled does the
    // stretching instead.
    if (target->format->format != SDL_PIXELFORMAT_RGB888 ||
        SDL_SoftStretchLinear(source, nullptr, target, &destination) != 0) {
      SDL_BlitScaled(source, nullptr, target, &destination);
    }
  } else {
    SDL_BlitSurface(source, nullptr, target, &destination);
  }
  SDL_FreeSurface(source);
}

// The overlay goes on last, blended by its alpha (its soft shadow and rounded
// corners), and scaled with the scene while the scene is scaled.
void BlendOverlay(SDL_Surface* target, const Overlay& overlay) {
  // SDL takes a non-const pointer here, but this source is only ever read from.
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint32_t*>(overlay.pixels.data()), overlay.rect.width, overlay.rect.height, 32,
      overlay.rect.width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!source) return;
  const Rect place = ScreenToWindow(overlay.rect);
  SDL_Rect destination{place.left, place.top, place.width, place.height};
  SDL_Surface* placed = source;
  // When the scene is scaled, the overlay is first stretched into a new surface of its placed
  // size. If that surface cannot be made or stretched, the overlay is left out of this present.
  if (place.width != overlay.rect.width || place.height != overlay.rect.height) {
    placed =
        SDL_CreateRGBSurfaceWithFormat(0, place.width, place.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (placed && SDL_SoftStretchLinear(source, nullptr, placed, nullptr) != 0) {
      SDL_FreeSurface(placed);
      placed = nullptr;
    }
  }
  if (placed) {
    // With the blend mode set, the blit weighs each pixel by its alpha instead of copying it over
    // what is below.
    SDL_SetSurfaceBlendMode(placed, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(placed, nullptr, target, &destination);
    if (placed != source) SDL_FreeSurface(placed);
  }
  SDL_FreeSurface(source);
}

}  // namespace

void PresentNow() {
  WindowInternals& window = Internals();
  // Recorded before the early returns, so a call that draws nothing still counts as the latest
  // present.
  window.lastPresentTime = SDL_GetTicks64() / 1000.0;
  if (!window.window || !XWindowUsable()) return;
  ExpireNotice();
  SDL_Surface* target = SDL_GetWindowSurface(window.window);
  if (!target) return;
  // After a layout change, the whole window is cleared to black first, so places that no surface
  // covers any more do not keep old pixels.
  if (window.layoutChanged) SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
  // The buffer is kept between calls and reused for every surface, so it need not be allocated
  // afresh each frame. ComposeSurface overwrites it whole each time.
  static std::vector<uint32_t> composed;
  // Surfaces are drawn in the window's list order, each over the ones before it.
  for (Surface* surface : window.surfaces) {
    if (!surface->shown || !surface->visible || surface->pixels.empty()) continue;
    ComposeSurface(*surface, composed);
    BlitToWindow(target, *surface, composed);
    surface->dirty = false;
  }
  // The overlay and then the notice go over every surface, so the notice lies on top of
  // everything.
  if (window.overlay) BlendOverlay(target, *window.overlay);
  if (const Overlay* notice = PlacedNotice()) BlendOverlay(target, *notice);
  SDL_UpdateWindowSurface(window.window);
  // These flags are cleared only once the window has actually been updated, so an early return
  // above leaves them set.
  window.layoutChanged = false;
  window.repaintNeeded = false;
  if (window.presentObserver) window.presentObserver();
}

// Returns the pixels of a rect given in screen pixels, row by row, as 0x00RRGGBB. Pixels that fall
// outside the window stay 0. All of them stay 0 when there is no window surface or it cannot be
// locked. A negative width or height gives an empty result.
std::vector<uint32_t> ReadWindowPixels(Rect screen) {
  std::vector<uint32_t> pixels(size_t(std::max(screen.width, 0)) *
                               size_t(std::max(screen.height, 0)));
  SDL_Window* window = Internals().window;
  SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
  if (!surface || SDL_LockSurface(surface) != 0) return pixels;
  const int bytes = surface->format->BytesPerPixel;
  for (int y = 0; y < screen.height; ++y) {
    for (int x = 0; x < screen.width; ++x) {
      // Each screen pixel is mapped through the same ScreenToWindow that presenting uses, so the
      // read follows the scene's scaling.
      const Point at = ScreenToWindow(Point{screen.left + x, screen.top + y});
      if (at.x < 0 || at.y < 0 || at.x >= surface->w || at.y >= surface->h) continue;
      const uint8_t* source =
          static_cast<const uint8_t*>(surface->pixels) + at.y * surface->pitch + at.x * bytes;
      uint32_t value = 0;
      // Copies at most 4 bytes, whatever the format's pixel size. memcpy avoids an unaligned
      // uint32_t read, and SDL_GetRGB then decodes the value in the surface's own pixel format.
      std::memcpy(&value, source, size_t(std::min(bytes, 4)));
      uint8_t red, green, blue;
      SDL_GetRGB(value, surface->format, &red, &green, &blue);
      pixels[size_t(y) * size_t(screen.width) + size_t(x)] =
          uint32_t(red) << 16 | uint32_t(green) << 8 | blue;
    }
  }
  SDL_UnlockSurface(surface);
  return pixels;
}

namespace {

const Surface* SceneSurface() {
  for (const Surface* surface : Internals().surfaces) {
    // The scene is the first surface in the window's list that is shown, visible and has pixels.
    // PresentNow draws a surface only when it passes this same test.
    if (surface->shown && surface->visible && !surface->pixels.empty()) return surface;
  }
  return nullptr;
}

}  // namespace

std::optional<Rect> SceneRect() {
  const Surface* scene = SceneSurface();
  if (!scene) return std::nullopt;
  return Rect{scene->left, scene->top, scene->width, scene->height};
}

std::optional<SceneImage> ComposeScene() {
  const Surface* scene = SceneSurface();
  if (!scene) return std::nullopt;
  SceneImage image{scene->width, scene->height, {}};
  // The scene is composed just as it is when presented, with its hotspots, check boxes, shapes and
  // any tooltip, but without the overlay or the notice.
  ComposeSurface(*scene, image.pixels);
  return image;
}

bool SaveSceneBitmap(const std::string& path) {
  std::optional<SceneImage> scene = ComposeScene();
  if (!scene) return false;
  // Gives false when there is no scene or SDL cannot wrap or write it. The BMP has the scene
  // surface's own size, not the window's scaled size.
  SDL_Surface* image =
      SDL_CreateRGBSurfaceWithFormatFrom(scene->pixels.data(), scene->width, scene->height, 32,
                                         scene->width * 4, SDL_PIXELFORMAT_RGB888);
  if (!image) return false;
  const bool saved = SDL_SaveBMP(image, path.c_str()) == 0;
  SDL_FreeSurface(image);
  return saved;
}
