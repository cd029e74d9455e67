/*
 * Keeps the sound's volume and mute in GameState, applies them to the sound output, and stores
 * them in tbk.ini's Settings section. SettingKeyDown changes the level or the mute, then applies
 * and saves both. LoadSoundSettings reads and clamps them at start-up. A muted game sends volume 0
 * but keeps its level, so unmuting brings that level back.
 */
#include "core/SettingKeys.h"

#include <algorithm>
#include <string>

#include "platform/Platform.h"
#include "state/GameState.h"

namespace {

constexpr int kVolumeStep = 10;
constexpr int kLoudest = 100;
constexpr double kNoticeSeconds = 1.0;
constexpr const char* kSettingsFile = "tbk.ini";
constexpr const char* kSection = "Settings";

void ApplyVolume(const GameState& game) {
  SetSoundVolume(game.SoundMuted != 0 ? 0 : game.SoundVolume);
}

void SaveSoundSettings(const GameState& game) {
  WriteSetting(kSection, "Volume", std::to_string(game.SoundVolume), kSettingsFile);
  WriteSetting(kSection, "Muted", game.SoundMuted != 0 ? "1" : "0", kSettingsFile);
}

std::string VolumeText(const GameState& game) {
  return "Volume " + std::to_string(game.SoundVolume) + " %";
}

// A change of level is meant to be heard, so it also ends a mute.
void StepVolume(GameState& game, int step) {
  // Clamped to 0..100: from 95 a step up gives 100, and from 5 a step down gives 0.
  game.SoundVolume = int16_t(std::clamp(game.SoundVolume + step, 0, kLoudest));
  game.SoundMuted = 0;
  ShowNotice(VolumeText(game), kNoticeSeconds);
}

void ToggleMute(GameState& game) {
  game.SoundMuted = game.SoundMuted != 0 ? 0 : 1;
  const std::string level = std::to_string(game.SoundVolume) + " %";
  // The level is named only when the sound comes back on; the muted notice has none.
  ShowNotice(game.SoundMuted != 0 ? "Sound off" : "Sound on, volume " + level, kNoticeSeconds);
}

}  // namespace

void SettingKeyDown(GameState& game, int keyCode) {
  switch (keyCode) {
    case '-':
    case kKeyPadMinus:
      StepVolume(game, -kVolumeStep);
      break;
    case '=':
    case kKeyPadPlus:
      StepVolume(game, kVolumeStep);
      break;
    case 'M':
      ToggleMute(game);
      break;
    default:
      // Return rather than break, so other keys neither touch the sound nor write the file.
      return;
  }
  ApplyVolume(game);
  SaveSoundSettings(game);
}

void ShowAimingSpeed(const GameState& game, int character) {
  if (character != ',' && character != '<' && character != '.' && character != '>') return;
  ShowNotice("Aiming speed " + std::to_string(game.MouseSensitivity), kNoticeSeconds);
}

// Values from outside the range (a hand-edited file) are taken as the
// nearest end; anything but 0 mutes.
void LoadSoundSettings(GameState& game) {
  const int volume = ReadSettingInt(kSection, "Volume", kLoudest, kSettingsFile);
  game.SoundVolume = int16_t(std::clamp(volume, 0, kLoudest));
  game.SoundMuted = ReadSettingInt(kSection, "Muted", 0, kSettingsFile) != 0 ? 1 : 0;
  ApplyVolume(game);
}
