#include "dog/DogCommands.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Platform.h"
#include "state/GameState.h"
#include "state/ScreenLayout.h"
#include "state/SheetLayout.h"

namespace {

// No habitat has this number, so the hunter's next step starts its walking
// sound again after the call has cut it.
constexpr int16_t kNoWalkSound = 10;
// Ticks that make the dog decide at its very next turn.
constexpr int16_t kDecideNow = 32;

// The button pictures in picAlpha: column index * 50, dark and lit rows.
constexpr int kButtonSize = sheet::kPawButtonSize;
constexpr int kDarkRow = 84;
constexpr int kLitRow = 134;

bool IsPawButton(int index) {
  return index >= 0 && index < int(layout::kDogCommand.size());
}

void DrawPawButton(GameState& game, int index, int row) {
  const Rect& button = layout::kDogCommand[size_t(index)];
  BlockTransfer(game.picPlay, button.left, button.top, kButtonSize, kButtonSize, game.picAlpha,
                index * kButtonSize, row, RasterOp::Copy);
}

// Changes the dog's state when the command fits it.
CommandOutcome ObeyCommand(GameState& game, int index) {
  DogRecord& dog = game.Dog;
  switch (index) {
    case kPawStay:
      dog.State = DogStaying;
      return CommandOutcome::Obeyed;
    case kPawHunt:
      if (dog.State == DogHunting) return CommandOutcome::Refused;
      dog.State = DogCasting;
      dog.Ticks = kDecideNow;
      return CommandOutcome::Obeyed;
    case kPawCome:
      if (dog.State == DogComing) return CommandOutcome::Refused;
      dog.State = DogCalled;
      dog.Ticks = kDecideNow;
      return CommandOutcome::Obeyed;
    case kPawHeel:
      if (dog.State != DogWaiting) return CommandOutcome::Refused;
      dog.State = DogHeeling;
      return CommandOutcome::Obeyed;
    default:
      // Flush: only a pointing dog is stopped and its covey flushed, but the
      // call sounds and the button lights in any state.
      if (dog.State != DogPointing) return CommandOutcome::Obeyed;
      dog.State = DogStaying;
      return CommandOutcome::FlushCalled;
  }
}

}  // namespace

CommandOutcome lblDogCommand_MouseDown(GameState& game, int index) {
  if (game.HuntPhase == PhaseMapView || !IsPawButton(index)) return CommandOutcome::Refused;
  ClearPawButtons(game);
  const CommandOutcome outcome = ObeyCommand(game, index);
  if (outcome == CommandOutcome::Refused) return outcome;
  game.WalkSoundHabitat = kNoWalkSound;
  PlaySound("audio/dc" + std::to_string(index) + ".wav", SoundMode::Wait);
  DrawPawButtonLit(game, index);
  return outcome;
}

void ClearPawButtons(GameState& game) {
  for (int index = 0; index < int(layout::kDogCommand.size()); ++index) {
    DrawPawButton(game, index, kDarkRow);
  }
}

void DrawPawButtonLit(GameState& game, int index) {
  if (IsPawButton(index)) DrawPawButton(game, index, kLitRow);
}
