/*
 * Paints a mesa into the backdrop pixel by pixel. FrameOf turns the style's fractions into caprock
 * ends, a cliff foot row and a cliff run. TopAt gives the rock's top edge, computed once per
 * backdrop column into `edge`, and MesaPixel colours each pixel below it. Each pixel blends cliff
 * and talus colours, is lit by FaceLight, mixed with haze, and antialiased along the edge. The
 * result is composited as one translucent image at backdrop offsets, and every noise call sees
 * full-size coordinates of pixel centres.
 */
#include "scenery/panoramas/PanoramaMesa.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Noise.h"
#include "Pixels.h"

namespace {

// Full-size positions derived from a MesaStyle: caprock ends in x, the cliff foot row, and
// cliffRun, the horizontal distance past the caprock over which the cliff falls.
struct MesaFrame {
  double capLeft;
  double capRight;
  double foot;
  double cliffRun;
};

// For the afternoon's left mesa (box 110, 462, 660, 150) this gives caprock x 268.4–611.6, foot
// 529.5 and cliffRun 27.
MesaFrame FrameOf(const MesaStyle& style) {
  const Box& box = style.base;
  return MesaFrame{box.left + style.capFrom * box.width, box.left + style.capTo * box.width,
                   box.top + style.cliffFoot * box.height, box.height * 0.18};
}

// A smooth ramp from 0 at `from` to 1 at `to`, clamped outside that span.
double Ease(double from, double to, double value) {
  double t = std::clamp((value - from) / (to - from), 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}

// The rock's top edge at full-size x: ragged caprock, steep cliffs with
// ledges, then talus spreading to the foot of the box.
double TopAt(const MesaStyle& style, const MesaFrame& frame, double x) {
  const Box& box = style.base;
  // The jitter is centred on zero, and the calls below scale it by 5, 10 and 6 px for cap, cliff
  // and talus.
  double jitter = FractalNoise(x / 24.0, 0.5, style.seed, 3) - 0.5;
  // Over the caprock the edge stays 2 px below the box top, roughened by the jitter.
  if (x >= frame.capLeft && x <= frame.capRight) return box.top + 2 + jitter * 5;
  bool west = x < frame.capLeft;
  double out = west ? frame.capLeft - x : x - frame.capRight;
  if (out < frame.cliffRun) {
    // The 0.6 power drops fast near the cap and eases towards the foot, which it reaches at out =
    // cliffRun. In the example frame, 13.5 px past the cap gives 0.5^0.6 ≈ 0.66, about 462 + 67.5
    // × 0.66 ≈ 507.
    double drop = std::pow(out / frame.cliffRun, 0.6);
    return box.top + (frame.foot - box.top) * drop + jitter * 10;
  }
  // The talus spans from the cliff's end out to the box's side; the floor of 1 keeps the division
  // below finite when the cliffs reach the side.
  double talusRun = std::max(1.0, west ? frame.capLeft - frame.cliffRun - box.left
                                       : box.Right() - frame.capRight - frame.cliffRun);
  double t = std::clamp((out - frame.cliffRun) / talusRun, 0.0, 1.0);
  // The talus reaches the box bottom at the box's side.
  return frame.foot + (box.Bottom() - frame.foot) * std::pow(t, 0.6) + jitter * 6;
}

// How much a point's face turns to the low western light.
double FaceLight(const MesaStyle& style, const MesaFrame& frame, double x) {
  // `west` is 1 left of the caprock, easing to 0 just inside it; `east` rises to 1 at the
  // caprock's east end. Far west this gives full light 1, across the cap a front light of 0.6
  // falling to 0.4, and far east only 0.05.
  double west = 1.0 - Ease(frame.capLeft + 4, frame.capLeft + style.base.width * 0.05, x);
  double east = Ease(frame.capRight - style.base.width * 0.04, frame.capRight + 4, x);
  double across = (x - frame.capLeft) / std::max(1.0, frame.capRight - frame.capLeft);
  double front = 0.6 - 0.2 * std::clamp(across, 0.0, 1.0);
  return std::clamp(west + (1.0 - west) * front * (1.0 - east) + east * 0.05, 0.0, 1.0);
}

Rgb CliffColour(const MesaStyle& style, double x, double y, double top, double light) {
  // The warp bends the strata lines by up to half a band either way. Each band index draws its own
  // tone, so all pixels of a band share it.
  double warp = (FractalNoise(x / 90.0, y / 40.0, style.seed + 1, 3) - 0.5) * style.strataSpacing;
  double band = std::floor((y + warp - top) / style.strataSpacing);
  double bandTone = ValueNoise(band, 0.0, style.seed + 2);
  Rgb colour = MixColours(style.colours.shaded, style.colours.lit, light);
  colour = ScaleColour(colour, 0.9 + 0.2 * bandTone);
  // Bands with the lowest quarter of tones are pulled 35 % towards the strata colour.
  if (bandTone < 0.25) colour = MixColours(colour, style.colours.strata, 0.35);
  // Desert varnish: dark streaks running down the cliff faces.
  double streak = FractalNoise(x / 5.0, y / 70.0, style.seed + 3, 2);
  // Streak values over 0.55 darken the colour, up to 30 % at 1.05 and above.
  return ScaleColour(colour, 1.0 - std::clamp((streak - 0.55) * 2.0, 0.0, 1.0) * 0.3);
}

Rgb TalusColour(const MesaStyle& style, double x, double y, double light) {
  // A pixel-scale speckle and a broader mottle, both varying the talus brightness around its base
  // colour.
  double speckle = ValueNoise(x / 2.5, y / 2.0, style.seed + 4);
  double mottle = FractalNoise(x / 30.0, y / 12.0, style.seed + 5, 3);
  Rgb colour = ScaleColour(style.talus, 0.8 + 0.35 * light + 0.2 * (mottle - 0.5));
  return ScaleColour(colour, 0.92 + 0.16 * speckle);
}

PixelPaint MesaPixel(const MesaStyle& style, const MesaFrame& frame, double x, double y,
                     double top) {
  // Coverage ramps over two full-size pixels (one backdrop pixel): 0 at one pixel above the edge,
  // 0.5 on it, 1 one pixel below.
  double coverage = std::clamp((y - top) / 2.0 + 0.5, 0.0, 1.0);
  if (coverage <= 0.0) return PixelPaint{Rgb{}, 0.0};
  double light = FaceLight(style, frame, x);
  // The cliff-to-talus line wanders up to 12 px either side of the frame's foot.
  double footLine = frame.foot + (FractalNoise(x / 20.0, 1.5, style.seed + 6, 3) - 0.5) * 24;
  double talusShare = Ease(footLine - 6, footLine + 10, y);
  double outside = std::max(frame.capLeft - x, x - frame.capRight);
  // Past the caprock the talus also takes over sideways, between 0.9 and 1.2 cliff runs out, so
  // the cliff does not run down the outer slopes.
  talusShare = std::max(talusShare, Ease(frame.cliffRun * 0.9, frame.cliffRun * 1.2, outside));
  // Strata are counted from the box top, not from the local edge, so the bands stay level across
  // the cliff.
  Rgb colour = MixColours(CliffColour(style, x, y, style.base.top, light),
                          TalusColour(style, x, y, light), talusShare);
  return PixelPaint{MixColours(colour, style.haze, style.hazeAmount), coverage};
}

}  // namespace

void PaintBackdropMesa(Backdrop& backdrop, const MesaStyle& style) {
  MesaFrame frame = FrameOf(style);
  int left = std::max(0, static_cast<int>(style.base.left / 2));
  int right = std::min(backdrop.canvas.width, static_cast<int>(std::ceil(style.base.Right() / 2)));
  // The top bound gets 4 backdrop rows (8 full-size px) of margin above the box for the jittered
  // edge.
  int top = std::max(0, static_cast<int>(style.base.top / 2) - 4);
  int bottom =
      std::min(backdrop.canvas.height, static_cast<int>(std::ceil(style.base.Bottom() / 2)));
  // A box lying wholly off the canvas paints nothing.
  if (right <= left || bottom <= top) return;
  std::vector<double> edge(right - left);
  // The top edge is computed once per column at the column's full-size centre, and every pixel in
  // that column reuses it.
  for (int x = left; x < right; ++x) edge[x - left] = TopAt(style, frame, 2.0 * x + 1.0);
  Image rock = MakeTranslucentImage(right - left, bottom - top, [&](int x, int y) {
    return MesaPixel(style, frame, 2.0 * (x + left) + 1.0, 2.0 * (y + top) + 1.0, edge[x]);
  });
  cairo_t* cr = backdrop.canvas.cr;
  cairo_save(cr);
  // The image is already in backdrop pixels, so the 0.5 scale is dropped while placing it at
  // (left, top).
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, rock.get(), left, top);
  cairo_paint(cr);
  cairo_restore(cr);
}
