/*
 * Fills the kennel's skill display for the chosen dog. Three bars take widths from its reach,
 * middle skill and speed, and two captions show its hunts and coveys found.
 */
#include <algorithm>
#include <string>

#include "dog/DogChoice.h"
#include "dog/Kennel.h"
#include "platform/Platform.h"
#include "state/GameState.h"
#include "state/ScreenLayout.h"

namespace {

// A bar cannot be narrower than nothing, whatever a loaded file holds.
int BarWidth(int16_t skill) {
  return std::max(0, skill * layout::kSkillBarPixelsPerPoint);
}

}  // namespace

void ShowDogSkills(GameState& game) {
  // A choice outside 1 to 4 leaves the display as it was.
  if (!IsDogNumber(game.DogChoice)) return;
  const DogRecord& entry = game.Kennel[game.DogChoice - 1];
  SetWidth(game.lblDogSkills[0], BarWidth(entry.Reach));
  SetWidth(game.lblDogSkills[1], BarWidth(entry.MiddleSkill));
  SetWidth(game.lblDogSkills[2], BarWidth(entry.Speed));
  SetCaption(game.lblDogSkills[3], std::to_string(entry.Hunts));
  SetCaption(game.lblDogSkills[4], std::to_string(entry.CoveysFound));
}
