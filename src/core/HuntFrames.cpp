#include "core/HuntFrames.h"

#include "bag/GameBag.h"
#include "core/HuntPhases.h"
#include "dog/DogBehaviour.h"
#include "field/FieldView.h"
#include "hunter/Walking.h"
#include "platform/Platform.h"
#include "shooting/ShootingScene.h"
#include "state/GameState.h"
#include "state/Numbers.h"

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
  MoveToShooting(game);
  DrawShootingScreen(game);
  MoveToGameBag(game);
  DrawGameBagForFive(game);
  MoveToFieldView(game);
  SetEnabled(game.tmrAmbient, true);
  ShowPlayControls(game);
}

}  // namespace

void DrawFieldMap(GameState& game) {
  DrawFieldGround(game);
  if (DogAI(game)) MoveToFlushDue(game);
  DrawStandingField(game);
  RunDueFlush(game);
}

// A walk order may arrive while events run between steps; the next pass
// follows its marks. With no mark beside him the hunter waits for one, idling
// until the next tick rather than spinning. A covey found on a step is due to
// flush before any event is handled. Leaving the hunt stops the walk before
// the next step, whatever marks are left: the stop sound ends the walking
// sound, which would otherwise go on over the main menu.
void MovePlayer(GameState& game) {
  do {
    if (game.Hunting == kFalse) break;
    const StepTaken step = TakeNextStep(game);
    if (step.flushNow) MoveToFlushDue(game);
    ProcessEvents();
    if (!step.stepped && !OnGoal(game)) IdleUntilNextTick();
  } while (!OnGoal(game));
  EndWalk(game);
}
