/*
 * Builds every control of the window and registers each one with the window through the Add calls.
 * Surfaces are made first, then the stored pictures are loaded onto two of them. After that come
 * the hotspots, the check boxes, the highlight shape and the ambient timer. Hotspots, check boxes
 * and the highlight keep a pointer to their parent surface in GameState, so those surfaces must
 * stay in place for as long as the controls exist.
 */
#include "core/WindowControls.h"

#include "core/StoredPictures.h"
#include "state/GameState.h"
#include "state/ScreenLayout.h"

namespace {

// Used both for the kennel's three skill bars and for the highlight shape.
constexpr Color kYellow{255, 255, 0};

// Every surface starts hidden, whatever shown says, and is resized before it is added.
void SetUpSurface(Surface& surface, int control, int width, int height, bool shown) {
  surface.control = control;
  surface.shown = shown;
  // The two shown screens are drawn on straight to the screen and show their
  // pictures again when the window repaints; the others are off-screen
  // buffers that keep what is drawn on them.
  surface.keepsDrawing = !shown;
  surface.visible = false;
  ResizeSurface(surface, width, height);
  AddSurface(surface);
}

// Unless the caller says otherwise, a hotspot gets no tooltip and the pointing hand. Index records
// its position within its control array.
void SetUpHotspot(Hotspot& hotspot, int control, int index, Surface& parent, Rect rect,
                  const char* tooltip = "", Pointer pointer = Pointer::PointingHand) {
  hotspot.control = control;
  hotspot.index = index;
  hotspot.parent = &parent;
  hotspot.rect = rect;
  hotspot.tooltip = tooltip;
  hotspot.pointer = pointer;
  AddHotspot(hotspot);
}

// Pairs hotspot i with rect i and gives it index i. N ties the two arrays to the same size at
// compile time.
template <size_t N>
void SetUpHotspots(std::array<Hotspot, N>& hotspots, int control, Surface& parent,
                   const std::array<Rect, N>& rects) {
  for (size_t i = 0; i < N; ++i) SetUpHotspot(hotspots[i], control, int(i), parent, rects[i]);
}

void SetUpSurfaces(GameState& game) {
  // The screens keep the 640x480 their hotspots are laid on, whatever size a
  // picture file has: a smaller one would leave the buttons off the surface
  // and out of the pointer's reach.
  SetUpSurface(game.picMain, kPicMain, layout::kScreenWidth, layout::kScreenHeight, true);
  SetUpSurface(game.picPlay, kPicPlay, layout::kScreenWidth, layout::kScreenHeight, true);
  SetUpSurface(game.picWork, kPicWork, 544, 544, false);
  // These surfaces start with no size; takesPictureSize is set on them instead.
  SetUpSurface(game.picTile, kPicTile, 0, 0, false);
  game.picTile.takesPictureSize = true;
  SetUpSurface(game.picLandscape, kPicLandscape, 0, 0, false);
  game.picLandscape.takesPictureSize = true;
  game.picLandscape.fillStyle = FillStyle::CrossHatch;
  SetUpSurface(game.picSprites, kPicSprites, 0, 0, false);
  game.picSprites.takesPictureSize = true;
  SetUpSurface(game.picAlpha, kPicAlpha, 640, 348, false);
}

void SetUpMainMenu(GameState& game) {
  // Tooltips are indexed like the hotspots. Index 7 has no tooltip, and indices 2 to 4 are the
  // three hunting hotspots.
  static const char* const kTooltips[10] = {"Exit Thistlebrook",     "Game Options",
                                            "Click to go Hunting",   "Click to go Hunting",
                                            "Click to go Hunting",   "Click to select a gun",
                                            "Click to select a dog", "",
                                            "Online Help",           "who wrote this game... ?"};
  for (int i = 0; i < 10; ++i) {
    // Only those three hunting hotspots get the shotgun pointer.
    const bool hunting = i >= 2 && i <= 4;
    SetUpHotspot(game.lblMainScreen[i], kLblMainScreen, i, game.picMain, layout::kMainScreen[i],
                 kTooltips[i], hunting ? Pointer::ShotgunHunt : Pointer::PointingHand);
  }
}

void SetUpMenuScreens(GameState& game) {
  SetUpHotspots(game.lblOptionScreen, kLblOptionScreen, game.picMain, layout::kOptionScreen);
  SetUpHotspot(game.lblBirdScreen, kLblBirdScreen, 0, game.picMain, layout::kBirdScreenBack);
  SetUpHotspots(game.lblHelp, kLblHelp, game.picMain, layout::kHelp);
  SetUpHotspot(game.lblCreditsScreen, kLblCreditsScreen, 0, game.picMain, layout::kCreditsBack);
  SetUpHotspots(game.lblGunScreen, kLblGunScreen, game.picMain, layout::kGunScreen);
  // Guns 1 to 6 share one tooltip. Entry 0 keeps the empty default, so this array needs at least
  // seven entries.
  for (int gun = 1; gun <= 6; ++gun) game.lblGunScreen[gun].tooltip = "Click to select this gun";
  SetUpHotspot(game.lblGunSafety, kLblGunSafety, 0, game.picMain, layout::kGunSafetyBack);
  SetUpHotspot(game.lblJournal, kLblJournal, 0, game.picMain, layout::kJournalCorner,
               "Turn the page");
}

void SetUpKennel(GameState& game) {
  SetUpHotspots(game.lblDog, kLblDog, game.picMain, layout::kDog);
  // Dogs 1 to 4 show the paw, while entry 0 keeps the pointing hand.
  for (int dog = 1; dog <= 4; ++dog) game.lblDog[dog].pointer = Pointer::Paw;
  SetUpHotspots(game.lblDogSkills, kLblDogSkills, game.picMain, layout::kDogSkills);
  // Only entries 0 to 2 are coloured. ShowDogSkills sets the widths of these three as bars and
  // uses entries 3 and 4 as captions.
  for (int bar = 0; bar < 3; ++bar) game.lblDogSkills[bar].backColor = kYellow;
}

void SetUpHuntingPanel(GameState& game) {
  SetUpHotspots(game.lblDogCommand, kLblDogCommand, game.picPlay, layout::kDogCommand);
  for (Hotspot& command : game.lblDogCommand) command.pointer = Pointer::Paw;
  SetUpHotspots(game.lblPlayScreen, kLblPlayScreen, game.picPlay, layout::kPlayScreen);
  // Only the second play-screen hotspot shows the magnifier; the others keep the hand.
  game.lblPlayScreen[1].pointer = Pointer::Magnifier;
}

void SetUpCheckBox(CheckBox& checkBox, int control, Surface& parent, Rect rect,
                   const char* tooltip) {
  checkBox.control = control;
  checkBox.parent = &parent;
  checkBox.rect = rect;
  checkBox.tooltip = tooltip;
  checkBox.visible = false;
  AddCheckBox(checkBox);
}

void SetUpOthers(GameState& game) {
  SetUpCheckBox(game.chkFullScreen, kChkFullScreen, game.picMain, layout::kCheckFullScreen,
                "Toggle Full Screen Mode");
  SetUpCheckBox(game.chkInvertY, kChkInvertY, game.picMain, layout::kCheckInvertY,
                "Invert Y-Axis of Mouse");
  game.shpHighLight.parent = &game.picMain;
  game.shpHighLight.rect = Rect{0, 0, layout::kHighlightWidth, layout::kHighlightHeight};
  game.shpHighLight.color = kYellow;
  game.shpHighLight.borderWidth = layout::kHighlightBorder;
  game.shpHighLight.visible = false;
  AddShape(game.shpHighLight);
  game.tmrAmbient.control = kTmrAmbient;
  // It fires every five seconds but starts disabled; WindowCloseRequested disables it again when
  // it leaves a hunt.
  game.tmrAmbient.intervalMilliseconds = 5000;
  game.tmrAmbient.enabled = false;
  AddTimer(game.tmrAmbient);
}

}  // namespace

// LoadStoredPictures runs after SetUpSurfaces, so picAlpha and picPlay are already sized and added
// when their pictures arrive.
void CreateControls(GameState& game) {
  SetUpSurfaces(game);
  LoadStoredPictures(game);
  SetUpMainMenu(game);
  SetUpMenuScreens(game);
  SetUpKennel(game);
  SetUpHuntingPanel(game);
  SetUpOthers(game);
}
