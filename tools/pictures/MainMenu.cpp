// The main menu, art/if00.bmp: a hunting-lodge wall. Six framed pictures hang
// in two columns (the gun, kennel and bird screens on the left, the three
// hunting areas on the right), a tooled leather panel between them carries
// the title, and four brass-rimmed plaques stand on the wainscot below. Every
// button is painted from the game's own hotspot table, so the pictures and
// the click areas always agree.
#include <cstdint>
#include <utility>

#include "Brass.h"
#include "Buttons.h"
#include "Canvas.h"
#include "ContentFiles.h"
#include "ContentGroups.h"
#include "Finish.h"
#include "Frames.h"
#include "Lettering.h"
#include "Panels.h"
#include "Shadow.h"
#include "scenery/common/GiltTooling.h"
#include "scenery/scenes/AreaScenes.h"
#include "scenery/scenes/MenuScenes.h"
#include "state/ScreenLayout.h"

namespace {

enum MainButton {
  kExit,
  kOptions,
  kFoothills,
  kMountains,
  kPrairie,
  kGuns,
  kKennel,
  kBirds,
  kHelp,
  kCredits
};

constexpr double kWidth = layout::kScreenWidth;
constexpr double kHeight = layout::kScreenHeight;
constexpr double kRailTop = 392.0;
constexpr double kRailHeight = 14.0;
// The title panel fills the wall between the two columns of pictures.
constexpr Box kTitlePanel{170, 22, 300, 362};

constexpr WoodColours kWallWood{HexColour(0x8C5D34), HexColour(0x4B2A14)};
constexpr WoodColours kWainscotWood{HexColour(0x6A4224), HexColour(0x301A0B)};
constexpr Rgb kLeather = HexColour(0x6E2A1C);

Box ButtonBox(MainButton button) {
  return BoxOf(layout::kMainScreen[button]);
}

// Panelled wall above a darker wainscot, a moulded rail between them.
void PaintWall(cairo_t* cr) {
  PaintWoodPanelling(cr, Box{0, 0, kWidth, kRailTop}, 64.0, 101, kWallWood);
  PaintWoodPanelling(cr, Box{0, kRailTop, kWidth, kHeight - kRailTop}, 80.0, 102, kWainscotWood);
  Box rail{0, kRailTop, kWidth, kRailHeight};
  DrawBoxShadow(cr, rail, 0, SoftShadow{0, 4, 4, 0.5});
  PaintWoodRail(cr, rail, 103, kWallWood);
}

Lettering GiltTitle() {
  Lettering title = GiltLettering(44);
  title.outlineWidth = 1.5;
  title.shadowOffset = 3;
  title.shadowBlur = 4;
  return title;
}

Lettering GiltSubtitle() {
  Lettering subtitle = GiltTitle();
  subtitle.bold = false;
  subtitle.italic = true;
  subtitle.size = 19;
  subtitle.outlineWidth = 0;
  subtitle.shadowOffset = 1.5;
  subtitle.shadowBlur = 2;
  return subtitle;
}

// A leather-bound book cover rather than anything button-like, so the title
// reads as decoration and not as a place to click.
void PaintTitlePanel(cairo_t* cr) {
  Box panel = kTitlePanel;
  DrawBoxShadow(cr, panel, 10, SoftShadow{4, 6, 8, 0.65});
  PaintLeatherPanel(cr, panel, 10, 201, kLeather);
  for (auto [x, directionX] : {std::pair{panel.left, 1}, std::pair{panel.Right(), -1}}) {
    DrawCornerGuard(cr, x, panel.top, 26, directionX, 1);
    DrawCornerGuard(cr, x, panel.Bottom(), 26, directionX, -1);
  }
  const char* name = "Thistlebrook";
  DrawLettering(cr, Box{panel.left, 60, panel.width, 50}, name,
                FitLettering(cr, name, GiltTitle(), panel.width - 44));
  PaintGiltRule(cr, Spot{panel.CentreX(), 122}, 110);
  PaintGiltThistle(cr, Spot{panel.CentreX() + 6, 318}, 190, 211);
  DrawLettering(cr, Box{panel.left, 330, panel.width, 24}, "Upland Bird Hunting", GiltSubtitle());
}

void PaintPictures(cairo_t* cr) {
  struct Picture {
    MainButton button;
    const char* caption;
    void (*scene)(cairo_t*, Box);
  };
  constexpr Picture kPictures[] = {
      {kGuns, "Guns", PaintGunScene},
      {kKennel, "Kennel", PaintKennelScene},
      {kBirds, "Birds", PaintBirdScene},
      {kFoothills, "Foothills", PaintFoothillsScene},
      {kMountains, "Mountains", PaintMountainScene},
      {kPrairie, "Prairie", PaintPrairieScene},
  };
  for (const Picture& picture : kPictures)
    DrawFramedPicture(cr, ButtonBox(picture.button), picture.scene, picture.caption);
}

void PaintPlaques(cairo_t* cr) {
  DrawPlaqueButton(cr, ButtonBox(kExit), "Exit", 301);
  DrawPlaqueButton(cr, ButtonBox(kHelp), "Help", 302);
  DrawPlaqueButton(cr, ButtonBox(kOptions), "Options", 303);
  DrawPlaqueButton(cr, ButtonBox(kCredits), "Credits", 304);
}

}  // namespace

bool MakeMainMenu(const std::filesystem::path& outputDir) {
  Canvas canvas(layout::kScreenWidth, layout::kScreenHeight);
  PaintWall(canvas.cr);
  PaintTitlePanel(canvas.cr);
  PaintPictures(canvas.cr);
  PaintPlaques(canvas.cr);
  AddEveningLight(canvas, 0.35);
  AddCanvasGrain(canvas, 7, 0.03);
  return SaveBmp(canvas, ArtFile(outputDir, "if00.bmp"));
}
