#include "platform/MessageBoxArt.h"

#include <algorithm>
#include <cmath>

#include "platform/MessageBoxIcons.h"
#include "platform/MessageBoxPaint.h"

using paint::Canvas;
using paint::Colour;
using paint::Coverage;
using paint::Hex;
using paint::Mix;

namespace {

constexpr Colour kLeather = Hex(0x7C2A1E);
constexpr Colour kLeatherLit = Hex(0xB5553F);
constexpr Colour kLeatherDeep = Hex(0x3E100A);
constexpr Colour kPanelEdge = Hex(0x250C06);
constexpr Colour kGilt = Hex(0xD9B45A);
constexpr Colour kTooling = Hex(0x2E0D07);
constexpr Colour kStitch = Hex(0xE6D3A3);
constexpr Colour kBrassLight = Hex(0xF6E2A0);
constexpr Colour kBrassMiddle = Hex(0xC09440);
constexpr Colour kBrassDark = Hex(0x6B4A17);
constexpr Colour kBrassEdge = Hex(0x3A2608);
constexpr Colour kParchment = Hex(0xEDDBAB);
constexpr Colour kParchmentLit = Hex(0xF5E8C4);
constexpr Colour kParchmentBurnt = Hex(0xB88F52);
constexpr Colour kWhite = Hex(0xFFFFFF);
constexpr Colour kBevelShade = Hex(0x8A6A3A);
constexpr Colour kHoveredFace = Hex(0xFFF6DF);
constexpr Colour kPressedFace = Hex(0xE6D3A2);

constexpr Color kInk{0x3A, 0x24, 0x10};
constexpr Color kTitleGilt{0xF2, 0xD0, 0x7E};
constexpr Color kTitleShadow{0x14, 0x05, 0x02};
constexpr Color kLabelInk{0x4A, 0x2A, 0x10};
constexpr Color kLabelLight{0xFF, 0xF8, 0xE6};
constexpr Color kNoticeInk{0xF5, 0xE8, 0xC4};

constexpr double kPanelRadius = 8;
constexpr double kEdgeWidth = 1.5;
constexpr double kStitchDepth = 4.5;
constexpr double kGiltDepth = 9.0;
constexpr double kGuardSize = 19;
constexpr double kSheetRadius = 3;
constexpr double kButtonRadius = 6;
constexpr double kButtonRim = 4;

constexpr int kTitleSize = 17;
constexpr int kTextSize = 14;
constexpr int kLabelSize = 15;
constexpr int kNoticeSize = 15;
// The sizes a notice tries in turn, the last one cut to fit if need be.
constexpr int kNoticeSizes[] = {kNoticeSize, 14, 13, 12};
constexpr Point kNoticePadding{18, 9};

// The panel in its own coordinates, for colours that depend on the place.
struct PanelPoint {
  double x;
  double y;
  double width;
  double height;
  double depth;  // inside the panel's rounded outline
};

// Brass lit from the upper left.
Colour Brass(double towardShade) {
  return towardShade < 0.5 ? Mix(kBrassLight, kBrassMiddle, towardShade * 2)
                           : Mix(kBrassMiddle, kBrassDark, towardShade * 2 - 1);
}

// Leather with a soft mottle and a fine grain, lit from the upper left, its
// edges rolled away from the light.
Colour Leather(const PanelPoint& p) {
  const double light = 0.12 - 0.26 * (0.4 * p.x / p.width + 0.6 * p.y / p.height);
  Colour colour =
      light > 0 ? Mix(kLeather, kLeatherLit, light) : Mix(kLeather, kLeatherDeep, -light);
  colour = Mix(colour, kLeatherDeep, 0.12 * (paint::Mottle(p.x, p.y, 7) + 1) / 2);
  const double grain = paint::Grain(int(p.x), int(p.y));
  colour = Mix(colour, grain > 0 ? kLeatherLit : kLeatherDeep, std::abs(grain) * 0.07);
  if (p.depth < 7) colour = Mix(colour, kLeatherDeep, (7 - p.depth) / 7 * 0.45);
  return colour;
}

// The stitching runs in dashes along each side; its parameter is the
// position along the nearest side.
bool InStitchDash(const PanelPoint& p) {
  const bool nearTopOrBottom = std::min(p.y, p.height - p.y) < std::min(p.x, p.width - p.x);
  const double along = nearTopOrBottom ? p.x : p.y;
  return std::fmod(along, 6.0) < 3.6;
}

Colour Stitching(Colour colour, const PanelPoint& p) {
  if (!InStitchDash(p)) return colour;
  const double off = std::abs(p.depth - kStitchDepth);
  return Mix(colour, kStitch, 0.85 * std::clamp(1.1 - off, 0.0, 1.0));
}

// A gilt line pressed into the leather: a dark groove on its outer side.
Colour GiltLine(Colour colour, double depth) {
  const double groove = Coverage(depth - (kGiltDepth - 1)) - Coverage(depth - kGiltDepth);
  const double gilt = Coverage(depth - kGiltDepth) - Coverage(depth - kGiltDepth - 1.2);
  colour = Mix(colour, kTooling, 0.7 * groove);
  return Mix(colour, kGilt, gilt);
}

// Brass guards over the four corners, each with a rivet, as on the menus'
// leather panels.
Colour CornerGuard(Colour colour, const PanelPoint& p) {
  const double u = std::min(p.x, p.width - p.x);
  const double v = std::min(p.y, p.height - p.y);
  const double depth = (kGuardSize - (u + v)) / std::sqrt(2.0);
  if (depth < -1) return colour;
  const double towardShade = 0.5 * (p.x / p.width + p.y / p.height);
  Colour guard = Brass(towardShade);
  const double rivet = paint::DepthInDisc(u, v, 5.8, 5.8, 2.2);
  guard = Mix(guard, kBrassEdge, Coverage(rivet + 0.6));
  guard = Mix(guard, Brass(0.2 + 0.6 * std::clamp((u + v - 10.6) / 4, 0.0, 1.0)),
              Coverage(rivet - 0.3));
  colour = Mix(colour, kBrassEdge, Coverage(depth));
  return Mix(colour, guard, Coverage(depth - 1));
}

Colour PanelColour(const PanelPoint& p) {
  Colour colour = Leather(p);
  colour = Stitching(colour, p);
  colour = GiltLine(colour, p.depth);
  colour = CornerGuard(colour, p);
  return Mix(kPanelEdge, colour, Coverage(p.depth - kEdgeWidth));
}

// The notice's strip is too small for the gilt line and the corner guards:
// only the leather, its stitching and its dark edge. The leather is darker
// than the box's, so that the strip stands apart from the menus' oxblood
// panels it may lie on.
Colour NoticeColour(const PanelPoint& p) {
  const Colour colour = Stitching(Mix(Leather(p), kLeatherDeep, 0.5), p);
  return Mix(kPanelEdge, colour, Coverage(p.depth - kEdgeWidth));
}

// Continuation bytes first, then the byte that starts the character.
void DropLastCharacter(std::string& text) {
  while (!text.empty()) {
    const unsigned char last = static_cast<unsigned char>(text.back());
    text.pop_back();
    if ((last & 0xC0) != 0x80) return;
  }
}

// The text, or as much of it as fits in `width` pixels followed by an
// ellipsis; whole UTF-8 characters are dropped from its end.
std::string FittedText(const std::string& text, const TextStyle& style, int width) {
  if (MeasureText(text, style).x <= width) return text;
  const std::string ellipsis = "\u2026";
  std::string kept = text;
  while (!kept.empty()) {
    DropLastCharacter(kept);
    if (MeasureText(kept + ellipsis, style).x <= width) return kept + ellipsis;
  }
  return "";
}

Rect Local(Rect rect, Point origin) {
  return Rect{rect.left - origin.x, rect.top - origin.y, rect.width, rect.height};
}

double DepthIn(Rect rect, double radius, int x, int y) {
  return paint::DepthInRoundedBox(x + 0.5, y + 0.5, rect.left, rect.top, rect.width, rect.height,
                                  radius);
}

void PaintPanel(Canvas& canvas, Rect box, Colour (*colourAt)(const PanelPoint&)) {
  for (int y = box.top; y < box.Bottom(); ++y) {
    for (int x = box.left; x < box.Right(); ++x) {
      const double depth = DepthIn(box, kPanelRadius, x, y);
      if (depth <= -0.5) continue;
      const PanelPoint p{x + 0.5 - box.left, y + 0.5 - box.top, double(box.width),
                         double(box.height), depth};
      canvas.Set(x, y, colourAt(p));
    }
  }
}

// A sheet of parchment: lighter at the top, mottled, its edges browned.
void PaintSheet(Canvas& canvas, Rect sheet) {
  paint::CastShadow(canvas, sheet, kSheetRadius, Point{1, 2}, 2.5, 0.55);
  for (int y = sheet.top; y < sheet.Bottom(); ++y) {
    for (int x = sheet.left; x < sheet.Right(); ++x) {
      const double depth = DepthIn(sheet, kSheetRadius, x, y);
      Colour paper = Mix(kParchmentLit, kParchment, double(y - sheet.top) / sheet.height + 0.2);
      paper = Mix(paper, kParchmentBurnt, 0.10 * (paint::Mottle(x, y, 11) + 1) / 2);
      paper = Mix(paper, kParchmentBurnt, 0.05 * paint::Grain(x, y) + 0.03);
      const double edge = std::clamp(1 - depth / 9, 0.0, 1.0);
      paper = Mix(paper, kParchmentBurnt, 0.65 * edge * edge);
      paper = Mix(paper, kBrassEdge, 0.5 * std::clamp(1 - depth, 0.0, 1.0));
      canvas.Blend(x, y, paper, Coverage(depth));
    }
  }
}

void DrawText(Canvas& canvas, int x, int y, const std::string& text, const TextStyle& style) {
  DrawTextOnPixels(canvas.pixels.data(), canvas.width, canvas.height, x, y, text, style);
}

// Text with a drop shadow one pixel down and right.
void DrawShadowedText(Canvas& canvas, int x, int y, const std::string& text, TextStyle style,
                      Color shadow) {
  const Color face = style.color;
  style.color = shadow;
  DrawText(canvas, x + 1, y + 1, text, style);
  style.color = face;
  DrawText(canvas, x, y, text, style);
}

void PaintTitle(Canvas& canvas, Rect caption) {
  const TextStyle style{kTitleSize, true, kTitleGilt, true};
  const Point size = MeasureText(kProgramTitle, style);
  // Centred in the strip between the gilt line and the sheet.
  const int stripTop = caption.top + int(kGiltDepth) + 1;
  const int stripHeight = caption.Bottom() - stripTop;
  DrawShadowedText(canvas, caption.left + (caption.width - size.x) / 2,
                   stripTop + (stripHeight - size.y) / 2, kProgramTitle, style, kTitleShadow);
}

void PaintLines(Canvas& canvas, Rect text, const std::vector<std::string>& lines) {
  const int step = MessageLineHeight();
  for (size_t i = 0; i < lines.size(); ++i) {
    DrawText(canvas, text.left, text.top + int(i) * step, lines[i], MessageTextStyle());
  }
}

Colour FaceColour(bool hovered, bool pressed) {
  if (pressed) return kPressedFace;
  return hovered ? kHoveredFace : paint::Unpack(kMessageButtonFace);
}

// Whether the nearest side of the rectangle to a pixel is its top or left.
bool NearTopOrLeft(Rect rect, int x, int y) {
  return std::min(x - rect.left, y - rect.top) <
         std::min(rect.Right() - 1 - x, rect.Bottom() - 1 - y);
}

// A parchment plaque in a brass rim; pressed, its bevel turns over.
void PaintButton(Canvas& canvas, const MessageBoxButton& button, Rect rect, bool hovered,
                 bool pressed) {
  if (!pressed) paint::CastShadow(canvas, rect, kButtonRadius, Point{1, 2}, 2.5, 0.6);
  const Colour face = FaceColour(hovered, pressed);
  for (int y = rect.top; y < rect.Bottom(); ++y) {
    for (int x = rect.left; x < rect.Right(); ++x) {
      if (!canvas.Contains(x, y)) continue;
      const double depth = DepthIn(rect, kButtonRadius, x, y);
      const double down = double(y - rect.top) / rect.height;
      const double across = double(x - rect.left) / rect.width;
      const double shade = 0.7 * down + 0.3 * across;
      Colour colour = Mix(canvas.At(x, y), kBrassEdge, Coverage(depth));
      colour = Mix(colour, Brass(pressed ? 1 - shade : shade), Coverage(depth - 1));
      colour = Mix(colour, kBrassEdge, 0.6 * Coverage(depth - kButtonRim + 0.8));
      const bool lit = NearTopOrLeft(rect, x, y) != pressed;
      const Colour bevel = lit ? Mix(face, kWhite, 0.6) : Mix(face, kBevelShade, 0.4);
      colour = Mix(colour, bevel, Coverage(depth - kButtonRim));
      colour = Mix(colour, face, Coverage(depth - kButtonRim - 1.5));
      canvas.Set(x, y, colour);
    }
  }
  const TextStyle style{kLabelSize, true, kLabelInk, true};
  const Point size = MeasureText(button.label, style);
  const int shift = pressed ? 1 : 0;
  DrawShadowedText(canvas, rect.left + (rect.width - size.x) / 2 + shift,
                   rect.top + (rect.height - size.y) / 2 + shift, button.label, style, kLabelLight);
}

// The canvas with the panel's soft shadow as alpha: opaque inside the
// panel, its rounded corners anti-aliased, the shadow black and fading.
Overlay WithShadow(const Canvas& canvas, Rect box, Rect picture) {
  constexpr Point kOffset{3, 4};
  constexpr double kBlur = 6;
  constexpr double kStrength = 0.55;
  Overlay overlay{picture, std::vector<uint32_t>(canvas.pixels.size())};
  for (int y = 0; y < canvas.height; ++y) {
    for (int x = 0; x < canvas.width; ++x) {
      const double panel = Coverage(DepthIn(box, kPanelRadius, x, y));
      const double shadowDepth =
          paint::DepthInRoundedBox(x + 0.5, y + 0.5, box.left + kOffset.x, box.top + kOffset.y,
                                   box.width, box.height, kPanelRadius);
      const double fade = std::clamp((shadowDepth + kBlur) / (2 * kBlur), 0.0, 1.0);
      const double shadow = kStrength * fade * fade * (3 - 2 * fade);
      const double alpha = panel + shadow * (1 - panel);
      const size_t index = size_t(y) * size_t(canvas.width) + size_t(x);
      if (alpha <= 0) continue;
      const Colour colour = Mix(Colour{}, canvas.At(x, y), panel / alpha);
      overlay.pixels[index] = uint32_t(std::lround(alpha * 255)) << 24 | paint::Pack(colour);
    }
  }
  return overlay;
}

}  // namespace

TextStyle MessageTextStyle() {
  return TextStyle{kTextSize, false, kInk};
}

int MessageLineHeight() {
  return MeasureText("Ag", MessageTextStyle()).y;
}

Overlay PaintMessageBox(const MessageBoxLayout& layout, const std::vector<std::string>& lines,
                        MessageIcon icon, int hovered, int pressed) {
  const Rect picture{layout.box.left - kMessageShadowReach, layout.box.top - kMessageShadowReach,
                     layout.box.width + 2 * kMessageShadowReach,
                     layout.box.height + 2 * kMessageShadowReach};
  const Point origin{picture.left, picture.top};
  Canvas canvas(picture.width, picture.height);
  const Rect box = Local(layout.box, origin);
  PaintPanel(canvas, box, PanelColour);
  PaintTitle(canvas, Local(layout.caption, origin));
  PaintSheet(canvas, Local(layout.sheet, origin));
  PaintMessageIcon(canvas, Local(layout.icon, origin), icon);
  PaintLines(canvas, Local(layout.text, origin), lines);
  for (int i = 0; i < layout.buttonCount; ++i) {
    const MessageBoxButton& button = layout.buttons[size_t(i)];
    PaintButton(canvas, button, Local(button.rect, origin), i == hovered, i == pressed);
  }
  return WithShadow(canvas, box, picture);
}

namespace {

// A long line (a file's name, a hunt's summary) is set a little smaller
// before it is cut to fit, so that its end is still read.
TextStyle NoticeStyle(const std::string& text, int room) {
  TextStyle style{kNoticeSize, true, kNoticeInk, true};
  for (const int size : kNoticeSizes) {
    style.pixelSize = size;
    if (MeasureText(text, style).x <= room) break;
  }
  return style;
}

}  // namespace

Overlay PaintNotice(const std::string& text, int widest) {
  const int room = std::max(widest - 2 * kMessageShadowReach - 2 * kNoticePadding.x, 0);
  const TextStyle style = NoticeStyle(text, room);
  const std::string shown = FittedText(text, style, room);
  const Point size = MeasureText(shown, style);
  const Rect box{kMessageShadowReach, kMessageShadowReach, size.x + 2 * kNoticePadding.x,
                 size.y + 2 * kNoticePadding.y};
  const Rect picture{0, 0, box.width + 2 * kMessageShadowReach,
                     box.height + 2 * kMessageShadowReach};
  Canvas canvas(picture.width, picture.height);
  PaintPanel(canvas, box, NoticeColour);
  DrawShadowedText(canvas, box.left + kNoticePadding.x, box.top + kNoticePadding.y, shown, style,
                   kTitleShadow);
  return WithShadow(canvas, box, picture);
}
