#include "core/ScreenshotKey.h"

#include <filesystem>
#include <string>

#include "platform/Platform.h"
#include "state/GameState.h"

namespace {

constexpr double kSavedSeconds = 1.0;
constexpr double kFailedSeconds = 3.0;
// A held key repeats; presses closer together than this are its repeats,
// not a wish for a series of pictures.
constexpr double kRepeatGap = 0.5;

bool RepeatOfLastPress(const GameState& game, double now) {
  return game.ScreenshotTakenAt >= 0 && now - game.ScreenshotTakenAt < kRepeatGap;
}

}  // namespace

void ScreenshotKeyDown(GameState& game, int keyCode) {
  if (keyCode != kKeyF12) return;
  const double now = game.clock.RawSeconds();
  if (RepeatOfLastPress(game, now)) return;
  game.ScreenshotTakenAt = now;
  const std::string path = SaveScreenshot();
  if (path.empty()) {
    ShowNotice("The screenshot could not be saved", kFailedSeconds);
    return;
  }
  ShowNotice("Screenshot saved: " + std::filesystem::path(path).filename().string(), kSavedSeconds);
}
