// The options screen, art/if05.bmp. A tooled leather panel holds the two
// settings: the game draws its own check boxes into the two recessed wells,
// their labels stand beside them. Below hangs a framed view over a gun
// barrel that opens the gun adjustment screen, with notes on either side
// about practising the aim and the keys that set the aiming speed.
#include <utility>

#include "Brass.h"
#include "Canvas.h"
#include "ContentFiles.h"
#include "Frames.h"
#include "InfoScreenLook.h"
#include "InfoScreens.h"
#include "KeyCaps.h"
#include "LodgeWall.h"
#include "Panels.h"
#include "Shadow.h"
#include "scenery/common/GiltTooling.h"
#include "scenery/guns/BarrelView.h"
#include "scenery/scenes/AreaScenes.h"
#include "state/ScreenLayout.h"

namespace {

constexpr Box kSettingsPanel{118, 12, 404, 226};
constexpr Box kLeftNote{14, 252, 140, 150};
constexpr Box kRightNote{478, 252, 148, 203};
constexpr Rgb kLeather = HexColour(0x6E2A1C);

struct Setting {
  Rect checkBox;
  const char* label;
  const char* hint;
};

// The well is a little larger than the box, so the box sits down in it.
void PaintCheckWell(cairo_t* cr, Rect checkBox) {
  Box well = InsetBox(BoxOf(checkBox), -3);
  cairo_save(cr);
  RoundedBoxPath(cr, well, 5);
  SetColour(cr, HexColour(0x1C0A06), 0.75);
  cairo_fill(cr);
  RoundedBoxPath(cr, well, 5);
  cairo_clip(cr);
  DrawSoftShadow(
      cr, InsetBox(well, -10),
      [&](cairo_t* maskCr) {
        cairo_set_fill_rule(maskCr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_rectangle(maskCr, well.left - 10, well.top - 10, well.width + 20, well.height + 20);
        RoundedBoxPath(maskCr, well, 5);
        cairo_fill(maskCr);
      },
      SoftShadow{1.5, 2.0, 2, 0.8});
  cairo_restore(cr);
  // The lower-right lip of the well catches the light.
  cairo_move_to(cr, well.Right() - 0.5, well.top + 5);
  cairo_line_to(cr, well.Right() - 0.5, well.Bottom() - 0.5);
  cairo_line_to(cr, well.left + 5, well.Bottom() - 0.5);
  cairo_set_line_width(cr, 1.0);
  cairo_set_source_rgba(cr, 1.0, 0.85, 0.6, 0.35);
  cairo_stroke(cr);
}

void PaintSetting(cairo_t* cr, const Setting& setting) {
  PaintCheckWell(cr, setting.checkBox);
  Box box = BoxOf(setting.checkBox);
  double left = box.Right() + 16;
  Lettering label = LeatherLabel(18, false);
  double width = LetteringWidth(cr, setting.label, label);
  DrawLettering(cr, Box{left, box.top - 3, width, 22}, setting.label, label);
  Lettering hint = LeatherLabel(12, true);
  double hintWidth = LetteringWidth(cr, setting.hint, hint);
  DrawLettering(cr, Box{left, box.top + 19, hintWidth, 14}, setting.hint, hint);
}

void PaintSettingsPanel(cairo_t* cr) {
  Box panel = kSettingsPanel;
  DrawBoxShadow(cr, panel, 10, SoftShadow{4, 6, 8, 0.65});
  PaintLeatherPanel(cr, panel, 10, 501, kLeather);
  for (auto [x, directionX] : {std::pair{panel.left, 1}, std::pair{panel.Right(), -1}}) {
    DrawCornerGuard(cr, x, panel.top, 22, directionX, 1);
    DrawCornerGuard(cr, x, panel.Bottom(), 22, directionX, -1);
  }
  DrawLettering(cr, Box{panel.left, 30, panel.width, 44}, "Options", GiltHeading(34));
  PaintGiltRule(cr, Spot{panel.CentreX(), 84}, 120);
  PaintSetting(cr, Setting{layout::kCheckFullScreen, "Full Screen Mode",
                           "Scale the scene to fill the screen"});
  PaintSetting(cr, Setting{layout::kCheckInvertY, "Invert Mouse Y-Axis",
                           "Push the mouse forward to aim lower"});
}

void PaintPracticeView(cairo_t* cr, Box picture) {
  PaintPrairieScene(cr, picture);
  Spot bead{picture.CentreX() + 8, picture.top + picture.height * 0.42};
  Spot breech{picture.CentreX() + 40, picture.Bottom() + 24};
  PaintBarrelView(cr, breech, bead, 58);
  Lettering invitation = LeatherLabel(15, true);
  invitation.colour = HexColour(0xFFF4D8);
  invitation.shadowBlur = 3;
  invitation.shadowOffset = 1.5;
  invitation.shadowColour = HexColour(0x302010);
  DrawLettering(cr, Box{picture.left, picture.top + 6, picture.width, 22},
                "Click here to practise your aim", invitation);
}

void PaintGunAdjustment(cairo_t* cr) {
  Box frame = BoxOf(layout::kOptionScreen[1]);
  DrawFramedPicture(cr, frame, PaintPracticeView, "Gun Adjustment");
  // A plate larger than the frame's own, covering it: this caption names
  // the screen the picture opens, so it must read from across the room.
  double bottom = frame.Bottom() - 8;
  DrawNameplate(cr, Box{frame.CentreX() - 62, bottom - 14, 124, 21}, "Gun Adjustment", 13);
}

void PaintNoteCard(cairo_t* cr, Box card, uint32_t seed) {
  DrawBoxShadow(cr, card, 4, SoftShadow{3, 4, 5, 0.6});
  PaintParchment(cr, card, 4, seed);
  DrawRivet(cr, card.CentreX(), card.top + 7, 3.2);
}

void PaintPracticeNote(cairo_t* cr) {
  Box card = kLeftNote;
  PaintNoteCard(cr, card, 511);
  TextFlowStyle text = ParchmentText(12);
  text.lineHeight = 15;
  DrawTextFlow(cr, InsetBox(Box{card.left, card.top + 10, card.width, card.height - 10}, 10),
               "# Practice\nSwing the gun over the landscape with the mouse, as in the "
               "field.\n*Right-click* or *Esc* brings you back.",
               text);
}

// The keys that set the aiming speed, each pair on its own row.
void PaintSpeedNote(cairo_t* cr) {
  Box card = kRightNote;
  PaintNoteCard(cr, card, 512);
  Box inner = InsetBox(Box{card.left, card.top + 10, card.width, card.height - 10}, 10);
  TextFlowStyle text = ParchmentText(12);
  text.lineHeight = 15;
  double y =
      DrawTextFlow(cr, inner, "# Aiming Speed\nThese keys work here and while shooting:", text);
  struct KeyRow {
    const char* first;
    const char* second;
    const char* effect;
  };
  constexpr KeyRow kRows[] = {{",", "<", "slower"}, {".", ">", "faster"}};
  for (const KeyRow& row : kRows) {
    y += 8;
    DrawKeyCap(cr, Box{inner.left, y, 24, 24}, row.first);
    DrawKeyCap(cr, Box{inner.left + 28, y, 24, 24}, row.second);
    DrawTextFlow(cr, Box{inner.left + 60, y + 3, inner.width - 60, 20}, row.effect, text);
    y += 24;
  }
  DrawTextFlow(cr, Box{inner.left, y + 10, inner.width, 40}, "Try it out in the picture.", text);
}

}  // namespace

bool MakeOptionsScreen(const std::filesystem::path& outputDir) {
  Canvas canvas(layout::kScreenWidth, layout::kScreenHeight);
  cairo_t* cr = canvas.cr;
  // No rail here: the practice picture hangs lower than the rail would run.
  PaintLodgeWall(cr, Box{0, 0, layout::kScreenWidth, layout::kScreenHeight}, layout::kScreenHeight,
                 505);
  PaintSettingsPanel(cr);
  PaintGunAdjustment(cr);
  PaintPracticeNote(cr);
  PaintSpeedNote(cr);
  DrawBackPlaque(cr, layout::kOptionScreen[0], 506);
  FinishMenuPicture(canvas, 507);
  return SaveBmp(canvas, ArtFile(outputDir, "if05.bmp"));
}
