// The notice: a line of text shown over the scene for a while (the volume,
// the aiming speed, a saved screenshot), on the clock that runs on while the
// game is paused.
#include <limits>

#include "platform/MessageBoxArt.h"
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "platform/WindowInternal.h"

namespace {

// How far inside the scene's top (or bottom) edge the strip hangs.
constexpr int kNoticeDrop = 12;
constexpr int kSceneWidth = 640;
constexpr int kSceneHeight = 480;

struct NoticeState {
  std::string text;
  NoticePlace place = NoticePlace::Top;
  double until = 0;  // raw clock reading at which it goes
  std::optional<Overlay> picture;
};

NoticeState& State() {
  static NoticeState state;
  return state;
}

bool Expired(const NoticeState& notice) {
  return ClockInUse().RawSeconds() >= notice.until;
}

// The notice covers part of the scene; drawing the whole window again puts
// back what was under it.
void AskForRepaint() {
  WindowInternals& window = Internals();
  window.layoutChanged = true;
  window.repaintNeeded = true;
}

// Without a shown surface the scene is taken as centred on the screen.
Rect PlaceOfScene() {
  if (const std::optional<Rect> scene = SceneRect()) return *scene;
  return Rect{(ScreenWidth() - kSceneWidth) / 2, (ScreenHeight() - kSceneHeight) / 2, kSceneWidth,
              kSceneHeight};
}

}  // namespace

void ShowNotice(const std::string& text, double seconds, NoticePlace place) {
  if (text.empty()) {
    HideNotice();
    return;
  }
  NoticeState& notice = State();
  notice.text = text;
  notice.place = place;
  notice.until =
      seconds > 0 ? ClockInUse().RawSeconds() + seconds : std::numeric_limits<double>::infinity();
  notice.picture = PaintNotice(text, PlaceOfScene().width);
  AskForRepaint();
}

void HideNotice() {
  NoticeState& notice = State();
  if (!notice.picture) return;
  notice.picture.reset();
  notice.text.clear();
  AskForRepaint();
}

std::string ShownNotice() {
  const NoticeState& notice = State();
  if (!notice.picture || Expired(notice)) return "";
  return notice.text;
}

void ExpireNotice() {
  if (State().picture && Expired(State())) HideNotice();
}

// Placed afresh at every presentation, so that the notice follows the scene
// when the display changes while it shows.
const Overlay* PlacedNotice() {
  NoticeState& notice = State();
  if (!notice.picture) return nullptr;
  const Rect scene = PlaceOfScene();
  Rect& rect = notice.picture->rect;
  rect.left = scene.left + (scene.width - rect.width) / 2;
  rect.top = notice.place == NoticePlace::Top
                 ? scene.top + kNoticeDrop - kMessageShadowReach
                 : scene.top + scene.height - kNoticeDrop - rect.height + kMessageShadowReach;
  return &*notice.picture;
}
