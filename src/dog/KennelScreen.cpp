#include <string>

#include "dog/DogChoice.h"
#include "dog/Kennel.h"
#include "platform/Platform.h"
#include "state/GameState.h"

namespace {

constexpr int kBackHotspot = 0;

void SetSkillsVisible(GameState& game, bool visible) {
  for (Hotspot& label : game.lblDogSkills) SetVisible(label, visible);
}

// The skills are hidden while the picture changes, so that the old dog's
// bars never show over the new dog.
void ChooseDog(GameState& game, int dog) {
  SetSkillsVisible(game, false);
  game.DogChoice = int16_t(dog);
  LoadPicture(game.picMain, "art/ifd0" + std::to_string(dog) + ".bmp");
  ShowDogSkills(game);
  SetSkillsVisible(game, true);
}

// The choice reaches the file as the player leaves.
void LeaveKennel(GameState& game) {
  DataSave(game);
  for (Hotspot& hotspot : game.lblDog) SetEnabled(hotspot, false);
  SetSkillsVisible(game, false);
  LoadPicture(game.picMain, "art/if00.bmp");
  for (Hotspot& hotspot : game.lblMainScreen) SetEnabled(hotspot, true);
  game.CurrentScreen = ScreenMainMenu;
}

}  // namespace

void lblDog_MouseDown(GameState& game, int index) {
  if (index == kBackHotspot) {
    LeaveKennel(game);
  } else if (IsDogNumber(index)) {
    ChooseDog(game, index);
  }
}
