#include "core/PanelButtons.h"

#include "bag/GameBag.h"
#include "core/HuntPhases.h"
#include "field/BitmapText.h"
#include "field/MapView.h"
#include "platform/Platform.h"
#include "state/GameState.h"
#include "state/Numbers.h"
#include "state/ScreenLayout.h"

namespace {

constexpr int kExitButton = 0;
constexpr int kViewButton = 1;
constexpr int kBagButton = 2;

// The view button's two faces in the stored picture sheet.
constexpr Point kMapViewPicture = {250, 134};
constexpr Point kFieldViewPicture = {250, 84};

// Where the notice covers the field until the first map frame.
constexpr int16_t kNoticeX = 180;
constexpr int16_t kNoticeY = 220;

void ShowViewButton(GameState& game, Point picture) {
  const Rect button = layout::kPlayScreen[kViewButton];
  BlockTransfer(game.picPlay, button.left, button.top, button.width, button.height, game.picAlpha,
                picture.x, picture.y, RasterOp::Copy);
}

void OpenMapView(GameState& game) {
  int16_t x = kNoticeX;
  DrawText(game, "Preparing Map", x, kNoticeY, game.picPlay);
  MoveToMapView(game);
  ShowViewButton(game, kFieldViewPicture);
  DrawZoomMap(game);
}

// Any phase but the field view (map view, game bag, a flush that is due)
// goes back to the field; the open loop then ends by itself.
void ViewButton(GameState& game) {
  if (game.HunterWalking != kFalse) return;
  if (game.HuntPhase != PhaseFieldView) {
    MoveToFieldView(game);
    ShowMapViewButton(game);
    return;
  }
  OpenMapView(game);
}

void BagButton(GameState& game) {
  if (game.HunterWalking != kFalse) return;
  if (game.HuntPhase != PhaseFieldView) {
    // Closing the map view this way also gives the view button its field face.
    if (game.HuntPhase == PhaseMapView) ShowMapViewButton(game);
    MoveToFieldView(game);
    return;
  }
  MoveToGameBag(game);
  DrawGameBag(game);
}

}  // namespace

// An open map view or game bag ends too, since their loops watch the phase.
void LeaveHunt(GameState& game) {
  game.Hunting = kFalse;
  SetVisible(game.picPlay, false);
  SetVisible(game.picMain, true);
  MoveToFieldView(game);
}

void CloseGameBag(GameState& game) {
  if (game.Hunting != kFalse && game.HuntPhase == PhaseGameBag) MoveToFieldView(game);
}

void ShowMapViewButton(GameState& game) {
  ShowViewButton(game, kMapViewPicture);
}

void lblPlayScreen_MouseDown(GameState& game, int index) {
  switch (index) {
    case kExitButton:
      LeaveHunt(game);
      break;
    case kViewButton:
      ViewButton(game);
      break;
    case kBagButton:
      BagButton(game);
      break;
    default:
      break;
  }
}
