/*
 * Routes presses and moves on the hunting screen by game.HuntPhase. The shooting scene takes the
 * whole surface. Field and map presses at or right of the field's shown width are ignored.
 */
#include "core/PlayScreenMouse.h"

#include "core/HuntPhases.h"
#include "core/PanelButtons.h"
#include "hunter/WalkOrders.h"
#include "platform/Platform.h"
#include "shooting/Aiming.h"
#include "state/GameState.h"
#include "state/SheetLayout.h"

namespace {

constexpr int kFieldWidth = sheet::kFieldShownSize;

}  // namespace

void picPlay_MouseDown(GameState& game, int button, int, float x, float y) {
  if (game.HuntPhase == PhaseShooting) {
    FireGun(game, x, y);
    return;
  }
  if (x >= kFieldWidth) return;
  if (game.HuntPhase == PhaseFieldView) {
    FieldViewPress(game, button, x, y);
  } else if (game.HuntPhase == PhaseMapView) {
    // A walk ordered on the map brings the field back.
    if (!MapViewPress(game, button, x, y)) return;
    MoveToFieldView(game);
    ShowMapViewButton(game);
  }
}

void picPlay_MouseMove(GameState& game, int, int, float x, float y) {
  if (game.HuntPhase == PhaseShooting) {
    AimGun(game, x, y);
  } else if (game.HuntPhase == PhaseFieldView) {
    // The field picks its pointer from the position and from the pointer shown now.
    SetSurfacePointer(game.picPlay, FieldPointer(game, x, y, SurfacePointer(&game.picPlay)));
  } else if (game.HuntPhase == PhaseMapView) {
    SetSurfacePointer(game.picPlay, Pointer::UpArrow);
  }
}
