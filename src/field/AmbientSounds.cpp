/*
 * Plays a random ambient sound on some ticks of tmrAmbient and sets a random interval before the
 * next tick.
 */
#include "field/AmbientSounds.h"

#include <string>

#include "platform/Platform.h"
#include "state/GameState.h"
#include "state/Numbers.h"

namespace {

constexpr int kChancesInTen = 7;
constexpr int kSoundCount = 3;
constexpr float kShortestSeconds = 2;
constexpr float kIntervalSpread = 5;

}  // namespace

void tmrAmbient_Timer(GameState& game) {
  if (FloorToInt(game.random.Next() * 10) < kChancesInTen) {
    // Floored and then shifted by one, so sound numbers start at 1.
    const int sound = FloorToInt(game.random.Next() * kSoundCount) + 1;
    PlaySound("audio/am" + std::to_string(sound) + ".wav", SoundMode::NoStop);
  }
  // Example: if Next() gives 0.5, the interval is (5 * 0.5 + 2) * 1000 = 4500 ms.
  const float milliseconds = (kIntervalSpread * game.random.Next() + kShortestSeconds) * 1000.0f;
  SetInterval(game.tmrAmbient, RoundHalfEven(milliseconds));
}
