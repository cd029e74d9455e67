/*
 * Text is drawn through SDL_ttf in DejaVu faces opened lazily. FontFor opens each face once per
 * pixel size, weight and face, and caches it, failures included. No font opens until OpenText has
 * succeeded. MeasureText and DrawTextOnPixels both look fonts up this way. Drawing renders the
 * text with blended edges, converts it to ARGB and mixes the text colour into the caller's buffer
 * by each rendered pixel's alpha. UseFontFolder and CloseText empty the cache, so the next lookup
 * opens faces afresh.
 */
#include "platform/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

namespace {

// fonts-dejavu-core puts the faces here.
const char* const kDejaVuFolder = "/usr/share/fonts/truetype/dejavu";
const char* const kRegularFont = "DejaVuSans.ttf";
const char* const kBoldFont = "DejaVuSans-Bold.ttf";
const char* const kSerifFont = "DejaVuSerif.ttf";
const char* const kBoldSerifFont = "DejaVuSerif-Bold.ttf";

// A font is known by its pixel size, its weight and its face.
using FontKey = std::tuple<int, bool, bool>;

struct TextState {
  bool open = false;
  std::string folder = kDejaVuFolder;
  // A face that cannot be opened is kept as null, so it is looked for once.
  std::map<FontKey, TTF_Font*> fonts;
};

TextState& State() {
  static TextState state;
  return state;
}

// Returns null before OpenText or after CloseText, so callers then draw and measure nothing.
TTF_Font* FontFor(const TextStyle& style) {
  TextState& state = State();
  if (!state.open) return nullptr;
  const FontKey key{style.pixelSize, style.bold, style.serif};
  auto found = state.fonts.find(key);
  if (found != state.fonts.end()) return found->second;
  // TTF sizes are points at 72 dots per inch, that is pixels.
  const char* file = style.serif ? (style.bold ? kBoldSerifFont : kSerifFont)
                                 : (style.bold ? kBoldFont : kRegularFont);
  TTF_Font* font = TTF_OpenFont((state.folder + "/" + file).c_str(), style.pixelSize);
  state.fonts[key] = font;
  return font;
}

// Works on each of the three low bytes and leaves the top byte 0. Each channel is a weighted
// average: under 0x000000, over 0x0000FF and alpha 128 give blue 255*128/255 = 128, so the result
// is 0x000080.
uint32_t Blend(uint32_t under, uint32_t over, uint32_t alpha) {
  uint32_t result = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const uint32_t a = (under >> shift) & 0xFF;
    const uint32_t b = (over >> shift) & 0xFF;
    result |= ((a * (255 - alpha) + b * alpha) / 255) << shift;
  }
  return result;
}

// Clearing the map also drops the null entries, so faces that failed are looked for again.
void CloseFonts(TextState& state) {
  for (auto& [key, font] : state.fonts) {
    if (font) TTF_CloseFont(font);
  }
  state.fonts.clear();
}

}  // namespace

void OpenText() {
  TextState& state = State();
  if (state.open) return;
  state.open = TTF_Init() == 0;
}

void CloseText() {
  TextState& state = State();
  if (!state.open) return;
  CloseFonts(state);
  TTF_Quit();
  state.open = false;
}

// An empty folder restores the default one. Fonts already open are closed here and reopen from the
// new folder on their next use.
void UseFontFolder(const std::string& folder) {
  TextState& state = State();
  CloseFonts(state);
  state.folder = folder.empty() ? kDejaVuFolder : folder;
}

Point MeasureText(const std::string& text, const TextStyle& style) {
  TTF_Font* font = FontFor(style);
  int width = 0;
  int height = 0;
  if (font && !text.empty()) TTF_SizeUTF8(font, text.c_str(), &width, &height);
  return Point{width, height};
}

void DrawTextOnPixels(uint32_t* pixels, int width, int height, int x, int y,
                      const std::string& text, const TextStyle& style) {
  TTF_Font* font = FontFor(style);
  if (!font || text.empty()) return;
  const SDL_Color color{style.color.red, style.color.green, style.color.blue, 255};
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), color);
  if (!rendered) return;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!argb) return;
  // Only the rendered alpha is used for coverage. The colour always comes from the style, not from
  // the rendered pixels.
  const uint32_t over = PackColor(style.color);
  for (int row = 0; row < argb->h; ++row) {
    const int targetY = y + row;
    if (targetY < 0 || targetY >= height) continue;
    // Rows are stepped by pitch because rows may be padded beyond w * 4 bytes.
    const auto* source = reinterpret_cast<const uint32_t*>(
        static_cast<const uint8_t*>(argb->pixels) + row * argb->pitch);
    for (int column = 0; column < argb->w; ++column) {
      const int targetX = x + column;
      if (targetX < 0 || targetX >= width) continue;
      const uint32_t alpha = source[column] >> 24;
      if (alpha == 0) continue;
      uint32_t& target = pixels[targetY * width + targetX];
      target = Blend(target, over, alpha);
    }
  }
  SDL_FreeSurface(argb);
}
