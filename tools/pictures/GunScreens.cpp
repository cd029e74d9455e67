// The gun screens, art/ifg00.bmp .. ifg06.bmp: a walnut gun cabinet lined
// with green baize on the lodge wall, each gun lying in its slot under its
// hotspot with an engraved plate giving its name and load. ifg0n marks gun n
// as chosen with a gilt border, a warm light and a "Selected" tag, all inside
// that gun's hotspot; ifg00 marks none. A leather panel on the left carries
// the title; the Gun Safety and Back plaques stand on the wainscot.
#include <algorithm>
#include <string>
#include <tuple>

#include "Brass.h"
#include "Buttons.h"
#include "ContentFiles.h"
#include "GunAndKennelScreens.h"
#include "Panels.h"
#include "Shadow.h"
#include "Textures.h"
#include "scenery/common/GiltTooling.h"
#include "scenery/guns/GunModels.h"
#include "scenery/guns/Shotgun.h"
#include "scenery/land/SkiesAndRanges.h"
#include "state/ScreenLayout.h"

namespace gunkennel {

namespace {

// Indexes into layout::kGunScreen: 0 is Back, 1 to 6 are the guns' hotspots and 7 is Gun Safety.
enum GunButton { kBack = 0, kFirstGun = 1, kLastGun = 6, kSafety = 7 };

// A gun's on-screen size is the model's length and depth times this. For example, a length of 40
// gives a box 288 pixels wide.
constexpr double kPixelsPerInch = 7.2;
constexpr double kFrameWidth = 5.0;
constexpr double kRailTop = 392.0;
// The panel runs down to y = 380, above the rail at 392.
constexpr Box kTitlePanel{14, 14, 206, 366};
constexpr Rgb kBaizeDark = HexColour(0x143420);
constexpr Rgb kBaizeLight = HexColour(0x2C5E36);
constexpr WoodColours kCabinetWood{HexColour(0x7A4A26), HexColour(0x2E180A)};

Box ButtonBox(int button) {
  return BoxOf(layout::kGunScreen[button]);
}

// The baize inside the cabinet reaches just round every gun's hotspot.
Box BaizeBox() {
  double left = ButtonBox(kFirstGun).left;
  double top = ButtonBox(kFirstGun).top;
  double right = ButtonBox(kFirstGun).Right();
  double bottom = ButtonBox(kFirstGun).Bottom();
  for (int gun = kFirstGun; gun <= kLastGun; ++gun) {
    Box row = ButtonBox(gun);
    left = std::min(left, row.left);
    top = std::min(top, row.top);
    right = std::max(right, row.Right());
    bottom = std::max(bottom, row.Bottom());
  }
  return InsetBox(Box{left, top, right - left, bottom - top}, -2);
}

Box CabinetBox() {
  // Growing the baize by the frame width makes PaintWalnutFrame's ring exactly 5 pixels wide.
  return InsetBox(BaizeBox(), -kFrameWidth);
}

// The guns lie to one scale, butts to the left, so the light guns look light.
Box GunBox(int gun) {
  GunModel model = GetGunModel(gun);
  Box row = ButtonBox(gun);
  // The box starts 12 pixels in from the hotspot's left and 3 down. Its size comes from the model,
  // not from the hotspot.
  return Box{row.left + 12, row.top + 3, model.length * kPixelsPerInch,
             model.depth * kPixelsPerInch};
}

std::string GunCaption(int gun) {
  GunModel model = GetGunModel(gun);
  // Gives the model's name, a dash and its shell count, such as "<name> — 3 shells".
  return std::string(model.name) + " \u2014 " + std::to_string(model.shells) + " shells";
}

Box CaptionPlate(int gun) {
  Box row = ButtonBox(gun);
  // The plate is 168 by 17. It sits 10 pixels in from the hotspot's right and ends 7 pixels above
  // its bottom.
  return Box{row.Right() - 178, row.Bottom() - 24, 168, 17};
}

void PaintBaize(cairo_t* cr, Box box) {
  // The fixed seed keeps the cloth the same on every run. The extra pixel keeps truncation from
  // leaving a bare strip.
  Image baize =
      MakeMottledTexture(static_cast<int>(box.width) + 1, static_cast<int>(box.height) + 1, 611,
                         kBaizeDark, kBaizeLight, 5.0);
  cairo_save(cr);
  cairo_rectangle(cr, box.left, box.top, box.width, box.height);
  cairo_clip(cr);
  SetTextureSource(cr, baize, box.left, box.top);
  cairo_paint(cr);
  // A radial wash from the box's top-left corner goes from faint warm light to 30% black at 1.3 ×
  // the width, so the cloth darkens towards the bottom right.
  cairo_pattern_t* lamp =
      cairo_pattern_create_radial(box.left, box.top, 0, box.left, box.top, box.width * 1.3);
  cairo_pattern_add_color_stop_rgba(lamp, 0.0, 1, 0.95, 0.7, 0.18);
  cairo_pattern_add_color_stop_rgba(lamp, 1.0, 0, 0, 0, 0.3);
  cairo_set_source(cr, lamp);
  cairo_paint(cr);
  cairo_pattern_destroy(lamp);
  cairo_restore(cr);
}

// The frame throws its shadow on the cloth along the top and left.
void PaintBaizeInnerShadow(cairo_t* cr, Box baize) {
  // The mask is the ring between the baize and a box 14 pixels larger. Its shadow is offset 2
  // right and 3 down and clipped to the baize, so it lands only along the top and left edges.
  Box around = InsetBox(baize, -14);
  cairo_save(cr);
  cairo_rectangle(cr, baize.left, baize.top, baize.width, baize.height);
  cairo_clip(cr);
  DrawSoftShadow(
      cr, around,
      [&](cairo_t* maskCr) {
        cairo_set_fill_rule(maskCr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_rectangle(maskCr, around.left, around.top, around.width, around.height);
        cairo_rectangle(maskCr, baize.left, baize.top, baize.width, baize.height);
        cairo_fill(maskCr);
      },
      SoftShadow{2.0, 3.0, 4, 0.7});
  cairo_restore(cr);
}

// Wooden bars between the groups of slots, where the hotspots leave room.
void PaintDividers(cairo_t* cr, Box baize) {
  // Each pair of neighbouring hotspots is checked for a gap. Gaps under 12 pixels get no bar.
  // Otherwise the bar is inset 3 pixels from both sides of the gap and spans the baize. For
  // example, a 20-pixel gap gives a 14-pixel bar.
  for (int gun = kFirstGun; gun < kLastGun; ++gun) {
    double gapTop = ButtonBox(gun).Bottom();
    double gapBottom = ButtonBox(gun + 1).top;
    if (gapBottom - gapTop < 12) continue;
    Box bar{baize.left, gapTop + 3, baize.width, gapBottom - gapTop - 6};
    DrawBoxShadow(cr, bar, 0, SoftShadow{0, 3, 3, 0.6});
    // Seeds 614 to 618, one per possible gap, give each bar its own grain.
    PaintWoodRail(cr, bar, 613 + gun, kCabinetWood);
    DrawRivet(cr, bar.left + 8, bar.CentreY(), 2.2);
    DrawRivet(cr, bar.Right() - 8, bar.CentreY(), 2.2);
  }
}

void PaintGunInSlot(cairo_t* cr, int gun) {
  PaintGunWithShadow(cr, gun, GunBox(gun), SoftShadow{2.0, 3.0, 3, 0.6});
  std::string caption = GunCaption(gun);
  DrawNameplate(cr, CaptionPlate(gun), caption.c_str(), 10.0);
}

// The frame is painted after the baize, shadow and dividers so it covers their edges. The guns go
// on last, above everything.
void PaintCabinet(cairo_t* cr) {
  Box cabinet = CabinetBox();
  Box baize = BaizeBox();
  DrawBoxShadow(cr, cabinet, 0, SoftShadow{4, 6, 8, 0.7});
  PaintBaize(cr, baize);
  PaintBaizeInnerShadow(cr, baize);
  PaintDividers(cr, baize);
  PaintWalnutFrame(cr, cabinet, baize, 612);
  for (int gun = kFirstGun; gun <= kLastGun; ++gun) PaintGunInSlot(cr, gun);
}

// Crossed guns tooled in gold leaf, over their dark impression.
void PaintGiltEmblem(cairo_t* cr, Spot centre, double size) {
  // Paints gun 6 muzzle right, turned -0.6 radians, and gun 1 muzzle left, turned +0.6. Both turn
  // about `centre`, in a box size wide and 0.18 × size high.
  auto crossedGuns = [&](cairo_t* target) {
    for (auto [gun, angle, facing] :
         {std::tuple{6, -0.6, GunFacing::MuzzleRight}, std::tuple{1, 0.6, GunFacing::MuzzleLeft}}) {
      cairo_save(target);
      cairo_translate(target, centre.x, centre.y);
      cairo_rotate(target, angle);
      PaintGun(target, gun, Box{-size / 2, -size * 0.09, size, size * 0.18}, facing);
      cairo_restore(target);
    }
  };
  // The crossed guns are painted once into a group. That pattern then masks twice: first a dark
  // impression shifted 1.2 right and 1.6 down, then the gilt gradient unshifted on top.
  cairo_push_group(cr);
  crossedGuns(cr);
  cairo_pattern_t* shape = cairo_pop_group(cr);
  cairo_save(cr);
  cairo_translate(cr, 1.2, 1.6);
  cairo_set_source_rgba(cr, 0.1, 0.03, 0.02, 0.7);
  cairo_mask(cr, shape);
  cairo_restore(cr);
  cairo_pattern_t* gilt =
      MakeBrassGradient(Box{centre.x - size / 2, centre.y - size / 3, size, size * 2 / 3});
  cairo_set_source(cr, gilt);
  cairo_mask(cr, shape);
  cairo_pattern_destroy(gilt);
  cairo_pattern_destroy(shape);
}

void PaintTitlePanel(cairo_t* cr) {
  Box panel = kTitlePanel;
  PaintGuardedLeatherPanel(cr, panel, 621);
  DrawLettering(cr, Box{panel.left, 40, panel.width, 36}, "Choose", GiltLettering(30));
  DrawLettering(cr, Box{panel.left, 78, panel.width, 36}, "Your Gun", GiltLettering(30));
  PaintGiltEmblem(cr, Spot{panel.CentreX(), 180}, 150);
  Lettering advice = GiltLettering(13);
  advice.bold = false;
  advice.italic = true;
  // The empty string leaves a blank line between the two paragraphs. Six lines at 17-pixel steps
  // from y = 236 put the last one at 321, above the shells at about 350.
  const char* lines[] = {"Click a gun to take it", "into the field.", "",
                         "The repeaters hold",     "three shells,",   "the double holds two."};
  double y = 236;
  for (const char* line : lines) {
    DrawLettering(cr, Box{panel.left, y, panel.width, 18}, line, advice);
    y += 17;
  }
  PaintShell(cr, Spot{panel.CentreX() - 40, 350}, 26, -0.15);
  PaintShell(cr, Spot{panel.CentreX() + 12, 348}, 26, 0.12);
}

void PaintButtons(cairo_t* cr) {
  DrawPlaqueButton(cr, ButtonBox(kBack), "Back", 631);
  DrawTwoLinePlaque(cr, ButtonBox(kSafety), "Gun", "Safety", 632);
}

// A tick and the word on a small red leather tag with a gilt edge.
void PaintSelectedTag(cairo_t* cr, Box tag) {
  // The same gilt pattern strokes the 1.5-pixel inset edge and the tick before it is destroyed.
  // The word is set in the tag's width less 18, starting 16 pixels in, to the right of the tick.
  DrawBoxShadow(cr, tag, 3, SoftShadow{1.5, 2, 2, 0.6});
  RoundedBoxPath(cr, tag, 3);
  cairo_pattern_t* leather = cairo_pattern_create_linear(0, tag.top, 0, tag.Bottom());
  AddColourStop(leather, 0.0, HexColour(0xB8342A));
  AddColourStop(leather, 1.0, HexColour(0x6A140E));
  cairo_set_source(cr, leather);
  cairo_fill(cr);
  cairo_pattern_destroy(leather);
  RoundedBoxPath(cr, InsetBox(tag, 1.5), 2);
  cairo_pattern_t* gilt = MakeBrassGradient(tag);
  cairo_set_source(cr, gilt);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_move_to(cr, tag.left + 6, tag.CentreY());
  cairo_line_to(cr, tag.left + 9.5, tag.CentreY() + 4);
  cairo_line_to(cr, tag.left + 16, tag.top + 4);
  cairo_set_line_width(cr, 2.4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_source(cr, gilt);
  cairo_stroke(cr);
  cairo_pattern_destroy(gilt);
  Lettering word = GiltLettering(11);
  DrawLettering(cr, Box{tag.left + 16, tag.top, tag.width - 18, tag.height}, "Selected", word);
}

// Everything marking the chosen gun stays inside its hotspot.
void MarkChosenGun(cairo_t* cr, int gun) {
  // The clip confines the glow, the repainted gun with its gold glow, the border and the tag to
  // the hotspot. The restore removes the clip.
  Box row = ButtonBox(gun);
  cairo_save(cr);
  cairo_rectangle(cr, row.left, row.top, row.width, row.height);
  cairo_clip(cr);
  Box gunBox = GunBox(gun);
  PaintGlow(cr, Spot{gunBox.CentreX(), gunBox.CentreY()}, gunBox.width * 0.6, HexColour(0xFFE08A),
            0.3);
  PaintGunWithShadow(cr, gun, gunBox, SoftShadow{0, 0, 4, 0.9, HexColour(0xFFE070)});
  PaintChosenBorder(cr, row);
  Box plate = CaptionPlate(gun);
  // The 78-wide tag starts 84 pixels left of the caption plate, so it ends 6 pixels before the
  // plate.
  PaintSelectedTag(cr, Box{plate.left - 84, plate.top - 1, 78, 19});
  cairo_restore(cr);
}

// Paints everything common to all seven variants, with no gun marked.
void PaintBackground(Canvas& canvas) {
  PaintLodgeWall(canvas.cr, kRailTop, 601);
  PaintCabinet(canvas.cr);
  PaintTitlePanel(canvas.cr);
  PaintButtons(canvas.cr);
}

}  // namespace

// The background is painted and finished once. Each variant copies it, and the mark goes on after
// FinishPicture. Variant 0 is saved unmarked as ifg00.bmp. Every save is attempted, and any
// failure makes the result false.
bool MakeGunScreens(const std::filesystem::path& outputDir) {
  Canvas background(layout::kScreenWidth, layout::kScreenHeight);
  PaintBackground(background);
  FinishPicture(background, 641);
  bool made = true;
  for (int chosen = 0; chosen <= kLastGun; ++chosen) {
    Canvas canvas(layout::kScreenWidth, layout::kScreenHeight);
    CopyPicture(canvas, background);
    if (chosen >= kFirstGun) MarkChosenGun(canvas.cr, chosen);
    std::string name = "ifg0" + std::to_string(chosen) + ".bmp";
    made = SaveBmp(canvas, ArtFile(outputDir, name.c_str())) && made;
  }
  return made;
}

}  // namespace gunkennel
