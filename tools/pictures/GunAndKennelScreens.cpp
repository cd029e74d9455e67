// The gun and kennel screens' entry point and the lodge pieces they share.
#include "GunAndKennelScreens.h"

#include <utility>

#include "Brass.h"
#include "Buttons.h"
#include "ContentGroups.h"
#include "Finish.h"
#include "Panels.h"
#include "Shadow.h"
#include "Textures.h"
#include "scenery/guns/GunModels.h"
#include "state/ScreenLayout.h"

namespace gunkennel {

namespace {

// The same two colours serve the upper panelling and the moulded rail in PaintLodgeWall, so the
// rail matches the wall above it.
constexpr WoodColours kWallWood{HexColour(0x8C5D34), HexColour(0x4B2A14)};
constexpr WoodColours kWainscotWood{HexColour(0x6A4224), HexColour(0x301A0B)};
constexpr Rgb kLeather = HexColour(0x6E2A1C);
// Colours of the texture that PaintWalnutFrame fills its ring with, shared by the gun cabinet and
// the safety notice.
constexpr WoodColours kFrameWood{HexColour(0x7A4A26), HexColour(0x2E180A)};
// The rail runs from railTop down to railTop + 14. Because it is painted after the wainscot, it
// covers the wainscot's top 14 pixels.
constexpr double kRailHeight = 14.0;

// Used only by DrawTwoLinePlaque, where FitLettering may shrink the 15-point size to fit each
// line.
Lettering PlaqueLettering() {
  Lettering words;
  words.bold = true;
  words.size = 15.0;
  words.colour = HexColour(0x4A2A10);
  words.shadowColour = HexColour(0xFFF6DC);
  words.shadowAlpha = 0.7;
  words.shadowOffset = 1.0;
  return words;
}

}  // namespace

// Three wood pieces use seed, seed + 1 and seed + 2, so they differ from one another but repeat
// exactly for a given seed. The rail's shadow is drawn before the rail and offset 4 pixels down,
// so it falls on the wainscot below it.
void PaintLodgeWall(cairo_t* cr, double railTop, uint32_t seed) {
  constexpr double kWidth = layout::kScreenWidth;
  constexpr double kHeight = layout::kScreenHeight;
  PaintWoodPanelling(cr, Box{0, 0, kWidth, railTop}, 64.0, seed, kWallWood);
  PaintWoodPanelling(cr, Box{0, railTop, kWidth, kHeight - railTop}, 80.0, seed + 1, kWainscotWood);
  Box rail{0, railTop, kWidth, kRailHeight};
  DrawBoxShadow(cr, rail, 0, SoftShadow{0, 4, 4, 0.5});
  PaintWoodRail(cr, rail, seed + 2, kWallWood);
}

void PaintGuardedLeatherPanel(cairo_t* cr, Box panel, uint32_t seed) {
  DrawBoxShadow(cr, panel, 10, SoftShadow{4, 6, 8, 0.65});
  PaintLeatherPanel(cr, panel, 10, seed, kLeather);
  // Each vertical edge is paired with a horizontal sign: +1 on the left and -1 on the right.
  // Together with +1 at the top and -1 at the bottom, the four 22-pixel guards come out mirrored
  // at the four corners.
  for (auto [x, directionX] : {std::pair{panel.left, 1}, std::pair{panel.Right(), -1}}) {
    DrawCornerGuard(cr, x, panel.top, 22, directionX, 1);
    DrawCornerGuard(cr, x, panel.Bottom(), 22, directionX, -1);
  }
}

// The mask is made by painting the same gun into the mask context, so the shadow follows the gun's
// outline. The shadow area is the box grown by 2 pixels. The gun is then painted again on top.
void PaintGunWithShadow(cairo_t* cr, int gun, Box box, const SoftShadow& shadow) {
  DrawSoftShadow(
      cr, InsetBox(box, -2),
      [&](cairo_t* maskCr) { PaintGun(maskCr, gun, box, GunFacing::MuzzleRight); }, shadow);
  PaintGun(cr, gun, box, GunFacing::MuzzleRight);
}

// Sets no weight or slant, only size, ink colour and a pale shadow lighter than the plaque's.
// Callers turn on bold or italic, or change the colour, afterwards.
Lettering InkLettering(double size) {
  Lettering ink;
  ink.size = size;
  ink.colour = HexColour(0x3A2210);
  ink.shadowColour = HexColour(0xFFF6DC);
  ink.shadowAlpha = 0.45;
  ink.shadowOffset = 0.8;
  return ink;
}

// An empty label draws the bare plaque. Each line is 30% of the face's height: the upper one ends
// at the face's centre and the lower one starts there. For example, a 40-high box gives a 32-high
// face and 9.6-high lines. Each line is fitted on its own to the face width less 8, so the two
// lines can end up at different sizes.
void DrawTwoLinePlaque(cairo_t* cr, Box box, const char* upper, const char* lower, uint32_t seed) {
  DrawPlaqueButton(cr, box, "", seed);
  Box face = InsetBox(box, 4.0);
  Lettering words = PlaqueLettering();
  double line = face.height * 0.3;
  Box upperBox{face.left, face.CentreY() - line, face.width, line};
  Box lowerBox{face.left, face.CentreY(), face.width, line};
  DrawLettering(cr, upperBox, upper, FitLettering(cr, upper, words, face.width - 8));
  DrawLettering(cr, lowerBox, lower, FitLettering(cr, lower, words, face.width - 8));
}

void PaintWalnutFrame(cairo_t* cr, Box outer, Box inner, uint32_t seed) {
  // One extra pixel each way keeps the truncated texture size from leaving a bare strip at the
  // frame's far edges.
  Image wood = MakeWoodTexture(static_cast<int>(outer.width) + 1,
                               static_cast<int>(outer.height) + 1, seed, kFrameWood);
  cairo_save(cr);
  // With even-odd filling, the inner rectangle cuts a hole, so only the ring between outer and
  // inner is filled.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_rectangle(cr, outer.left, outer.top, outer.width, outer.height);
  cairo_rectangle(cr, inner.left, inner.top, inner.width, inner.height);
  SetTextureSource(cr, wood, outer.left, outer.top);
  cairo_fill(cr);
  cairo_set_line_width(cr, 1.0);
  // The half-pixel inset puts the 1-wide dark edge on whole pixels.
  Box edge = InsetBox(outer, 0.5);
  cairo_rectangle(cr, edge.left, edge.top, edge.width, edge.height);
  cairo_set_source_rgba(cr, 0.05, 0.02, 0.0, 0.9);
  cairo_stroke(cr);
  Box lit = InsetBox(outer, 1.5);
  cairo_move_to(cr, lit.left, lit.Bottom());
  cairo_line_to(cr, lit.left, lit.top);
  cairo_line_to(cr, lit.Right(), lit.top);
  cairo_set_source_rgba(cr, 1.0, 0.85, 0.6, 0.35);
  cairo_stroke(cr);
  // A 2-wide stroke centred on the inner box grown by 1 covers the frame's first 2 pixels outside
  // the opening.
  Box slip = InsetBox(inner, -1.0);
  cairo_set_line_width(cr, 2.0);
  cairo_rectangle(cr, slip.left, slip.top, slip.width, slip.height);
  cairo_pattern_t* gilt = MakeBrassGradient(outer);
  cairo_set_source(cr, gilt);
  cairo_stroke(cr);
  cairo_pattern_destroy(gilt);
  // The restore returns the fill rule, line width and source set above to the caller's state.
  cairo_restore(cr);
}

void PaintChosenBorder(cairo_t* cr, Box hotspot) {
  // The same rounded path serves twice: stroked 3 wide into the glow mask, then 2 wide in gilt
  // over the glow.
  Box border = InsetBox(hotspot, 2.0);
  DrawSoftShadow(
      cr, hotspot,
      [&](cairo_t* maskCr) {
        RoundedBoxPath(maskCr, border, 5);
        cairo_set_line_width(maskCr, 3);
        cairo_stroke(maskCr);
      },
      SoftShadow{0, 0, 2, 0.9, HexColour(0xFFD860)});
  RoundedBoxPath(cr, border, 5);
  cairo_pattern_t* gilt = MakeBrassGradient(hotspot);
  cairo_set_source(cr, gilt);
  cairo_set_line_width(cr, 2.0);
  cairo_stroke(cr);
  cairo_pattern_destroy(gilt);
}

void CopyPicture(Canvas& target, const Canvas& source) {
  cairo_save(target.cr);
  cairo_set_source_surface(target.cr, source.surface, 0, 0);
  // SOURCE replaces the target's pixels, alpha included, instead of blending over them. The
  // picture is placed at 0,0, so it covers all of a same-sized target.
  cairo_set_operator(target.cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(target.cr);
  cairo_restore(target.cr);
}

void FinishPicture(Canvas& canvas, uint32_t seed) {
  AddEveningLight(canvas, 0.35);
  AddCanvasGrain(canvas, seed, 0.03);
}

}  // namespace gunkennel

// Each maker runs even after an earlier one fails, because its call sits on the left of &&. The
// result is true only when all three succeed.
bool MakeGunAndKennelScreens(const std::filesystem::path& outputDir) {
  bool made = gunkennel::MakeGunScreens(outputDir);
  made = gunkennel::MakeGunSafetyPage(outputDir) && made;
  made = gunkennel::MakeKennelScreens(outputDir) && made;
  return made;
}
