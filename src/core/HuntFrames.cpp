#include "core/HuntFrames.h"

#include "bag/GameBag.h"
#include "dog/DogBehaviour.h"
#include "field/FieldView.h"
#include "platform/Platform.h"
#include "shooting/ShootingScene.h"
#include "state/GameState.h"

namespace {

void ShowPlayControls(GameState& game) {
  for (Hotspot& hotspot : game.lblDogCommand) {
    SetEnabled(hotspot, true);
    SetVisible(hotspot, true);
  }
  for (Hotspot& hotspot : game.lblPlayScreen) {
    SetEnabled(hotspot, true);
    SetVisible(hotspot, true);
  }
}

// A found covey flushes: the shooting scene, the game bag, and back to the
// field with the hunting screen's controls restored.
void RunDueFlush(GameState& game) {
  if (game.HuntPhase != PhaseFlushDue) return;
  DrawShootingScreen(game);
  game.HuntPhase = PhaseGameBag;
  DrawGameBagForFive(game);
  game.HuntPhase = PhaseFieldView;
  SetEnabled(game.tmrAmbient, true);
  ShowPlayControls(game);
}

}  // namespace

void DrawFieldMap(GameState& game) {
  DrawFieldGround(game);
  DogAI(game);
  DrawStandingField(game);
  RunDueFlush(game);
}
