#include "core/HuntLoop.h"

#include "core/GameState.h"
#include "platform/MessageBox.h"

const char* const kChooseDogMessage = " Please select a Dog first";
const char* const kChooseGunMessage = " Please select a Gun first";

void RunHunt(GameState& game, int index) {
  SetEnabled(game.tmrAmbient, true);
  game.HuntArea = int16_t(index - 1);
  if (game.DogChoice == 0) {
    ShowMessage(kChooseDogMessage, MessageButtons::Ok, MessageIcon::None);
    return;
  }
  if (game.GunChoice == 0) {
    ShowMessage(kChooseGunMessage, MessageButtons::Ok, MessageIcon::None);
    return;
  }
}
