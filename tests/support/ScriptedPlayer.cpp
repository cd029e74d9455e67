#include "support/ScriptedPlayer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "core/EventDispatch.h"
#include "dog/DogCommands.h"
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "state/ScreenLayout.h"
#include "state/SheetLayout.h"

namespace {

// The player glances at the screen this often, in seconds of the game's clock.
constexpr double kGlanceSeconds = 0.25;
// The dog casts this long before it is called back.
constexpr double kCastingSeconds = 2;
// A called dog that has not come in by then is not sent to heel.
constexpr double kMostComingSeconds = 20;
// The view shows tiles 7 either side of the standing hunter.
constexpr int kTilePixels = sheet::kTileSize;
constexpr int kViewReach = 7;
// The hunting panel's buttons.
constexpr size_t kExitButton = 0;
constexpr size_t kBagButton = 2;

// The glance is this key; the player keeps it from the game.
constexpr const char* kGlanceKey = "k";

}  // namespace

Point Middle(Rect rect) {
  return {rect.left + rect.width / 2, rect.top + rect.height / 2};
}

void ClickAt(double time, Point point) {
  ScriptEvent event;
  event.time = time;
  event.action = ScriptAction::Click;
  event.x = point.x;
  event.y = point.y;
  ScheduleInput(event);
}

void KeyAt(double time, const char* key) {
  ScriptEvent event;
  event.time = time;
  event.action = ScriptAction::Key;
  event.text = key;
  ScheduleInput(event);
}

ScriptedPlayer::ScriptedPlayer(GameState& game, double deadline, std::function<void()> look)
    : game_(game), deadline_(deadline), look_(std::move(look)) {}

void ScriptedPlayer::Begin(const HuntOrders& orders, double start) {
  orders_ = orders;
  record_ = HuntRecord{};
  step_ = orders.workTheDog ? Step::Walk : Step::Flush;
  start_ = start;
  inScene_ = false;
  birdPlaced_ = false;
  order_.reset();
  failedTargets_.clear();
  GlanceAt(start + kGlanceSeconds);
}

void ScriptedPlayer::GlanceAt(double time) {
  KeyAt(time, kGlanceKey);
}

void ScriptedPlayer::Handle(const ControlEvent& event) {
  if (IsGlance(event)) {
    if (event.kind != EventKind::KeyDown) return;
    if (look_) look_();
    if (game_.Hunting && step_ != Step::Done) Glance();
    return;
  }
  const bool shooting = game_.HuntPhase == PhaseShooting;
  const int16_t shellsBefore = game_.ShellsLeft;
  DispatchEvent(game_, event);
  if (event.kind != EventKind::MouseDown) return;
  if (event.control == kLblDogCommand) NoteDogCommand(event.index);
  if (shooting && game_.ShellsLeft < shellsBefore) NoteShot();
}

bool ScriptedPlayer::IsGlance(const ControlEvent& event) {
  return (event.kind == EventKind::KeyDown && event.keyCode == 'K') ||
         (event.kind == EventKind::KeyPress && event.character == 'k');
}

void ScriptedPlayer::Glance() {
  const double now = ClockInUse().RawSeconds();
  FollowScene(now);
  if (now - start_ > deadline_ && game_.HuntPhase != PhaseShooting) {
    record_.leftInTime = false;
    step_ = Step::Exit;
    TakeStep(now);
  } else if (game_.HuntPhase == PhaseGameBag && step_ == Step::CloseBag) {
    record_.bagShown = true;
    ClickAt(now + 0.05, Middle(layout::kPlayScreen[kBagButton]));
    step_ = Step::Exit;
  } else if (game_.HuntPhase == PhaseFieldView && !game_.HunterWalking) {
    // The field stands still for the next order: no walk, scene or bag.
    TakeStep(now);
  }
  if (step_ != Step::Done || look_) GlanceAt(now + kGlanceSeconds);
}

// A new scene gets its shots; a finished one adds its hits.
void ScriptedPlayer::FollowScene(double now) {
  const bool shooting = game_.HuntPhase == PhaseShooting;
  if (shooting && !inScene_) {
    inScene_ = true;
    birdPlaced_ = false;
    ++record_.scenes;
    // The first shot leaves the view unpanned, so a bird put under its
    // sight is still there when the next frame tests the shot.
    ClickAt(now + 0.05, {320, 345});
    ClickAt(now + 0.35, {240, 300});
    ClickAt(now + 0.65, {400, 320});
  } else if (!shooting && inScene_) {
    inScene_ = false;
    record_.hits += game_.BirdsHit;
  }
}

void ScriptedPlayer::TakeStep(double now) {
  switch (step_) {
    case Step::Walk:
      StartWalk(now);
      break;
    case Step::FreeDog:
      record_.walked = order_ && Hunter() != order_->from;
      order_.reset();
      Paw(now, kPawHunt);
      freedAt_ = now;
      step_ = Step::CallDog;
      break;
    case Step::CallDog:
      CallDog(now);
      break;
    case Step::Heel:
      SendToHeel(now);
      break;
    case Step::Flush:
      Flush(now);
      break;
    case Step::OpenBag:
      ClickAt(now + 0.05, Middle(layout::kPlayScreen[kBagButton]));
      step_ = Step::CloseBag;
      break;
    case Step::CloseBag:
      // The bag did not open; try again.
      step_ = Step::OpenBag;
      break;
    case Step::Exit:
      ClickAt(now + 0.05, Middle(layout::kPlayScreen[kExitButton]));
      step_ = Step::Done;
      break;
    case Step::Done:
      break;
  }
}

void ScriptedPlayer::Paw(double now, int index) {
  ClickAt(now + 0.05, Middle(layout::kDogCommand[size_t(index)]));
}

bool ScriptedPlayer::DogIsPointing() const {
  return game_.Dog.State == DogPointing;
}

void ScriptedPlayer::CallDog(double now) {
  if (now - freedAt_ < kCastingSeconds) return;
  if (DogIsPointing()) {
    Paw(now, kPawFlush);
    return;
  }
  Paw(now, kPawCome);
  calledAt_ = now;
  step_ = orders_.heel ? Step::Heel : Step::Flush;
}

void ScriptedPlayer::SendToHeel(double now) {
  if (DogIsPointing()) {
    Paw(now, kPawFlush);
  } else if (game_.Dog.State == DogWaiting) {
    Paw(now, kPawHeel);
    step_ = Step::Flush;
  } else if (now - calledAt_ > kMostComingSeconds) {
    step_ = Step::Flush;
  }
}

void ScriptedPlayer::Flush(double now) {
  if (record_.scenes > 0) {
    step_ = Step::OpenBag;
    TakeStep(now);
    return;
  }
  if (DogIsPointing()) {
    Paw(now, kPawFlush);
    return;
  }
  WalkTowardsCovey(now);
}

bool ScriptedPlayer::Walkable(Tile tile) const {
  return tile.x >= 1 && tile.x <= 126 && tile.y >= 1 && tile.y <= 126 &&
         game_.FieldMap(tile.x, tile.y).Passable == 1 && tile != Hunter() &&
         !failedTargets_.contains(tile);
}

long ScriptedPlayer::Distance(Tile a, Tile b) {
  const long dx = a.x - b.x;
  const long dy = a.y - b.y;
  return dx * dx + dy * dy;
}

bool ScriptedPlayer::InView(Tile tile) const {
  return std::abs(tile.x - game_.HunterX) <= kViewReach &&
         std::abs(tile.y - game_.HunterY) <= kViewReach;
}

// The open tile beside a covey nearest the hunter: walking up to it, he
// bumps into the covey and the flush is due.
std::optional<ScriptedPlayer::Tile> ScriptedPlayer::TileBesideCovey() const {
  const Tile hunter = Hunter();
  std::optional<Tile> best;
  for (const Covey& covey : game_.Coveys) {
    if (covey.Count <= 0) continue;
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        const Tile tile{covey.TileX + dx, covey.TileY + dy};
        if ((dx == 0 && dy == 0) || !Walkable(tile)) continue;
        if (!best || Distance(tile, hunter) < Distance(*best, hunter)) best = tile;
      }
    }
  }
  return best;
}

// The open tile of the view nearest to `goal`.
std::optional<ScriptedPlayer::Tile> ScriptedPlayer::ViewTileTowards(Tile goal) const {
  if (InView(goal)) return goal;
  std::optional<Tile> best;
  for (int dx = -kViewReach; dx <= kViewReach; ++dx) {
    for (int dy = -kViewReach; dy <= kViewReach; ++dy) {
      const Tile tile{game_.HunterX + dx, game_.HunterY + dy};
      if (!Walkable(tile)) continue;
      if (!best || Distance(tile, goal) < Distance(*best, goal)) best = tile;
    }
  }
  return best;
}

// A click on the field orders the walk; the click's tile follows the view.
void ScriptedPlayer::ClickTile(double now, Tile tile) {
  const Point point{(tile.x - game_.ViewX - 1) * kTilePixels + kTilePixels / 2,
                    (tile.y - game_.ViewY - 1) * kTilePixels + kTilePixels / 2};
  ClickAt(now + 0.05, point);
  order_ = Order{Hunter(), tile};
}

void ScriptedPlayer::StartWalk(double now) {
  static constexpr std::array<Tile, 8> kDirections = {
      {{3, 0}, {0, 3}, {-3, 0}, {0, -3}, {2, 2}, {-2, 2}, {2, -2}, {-2, -2}}};
  for (size_t turn = 0; turn < kDirections.size(); ++turn) {
    const Tile offset = kDirections[(turn + size_t(orders_.firstWalkTurn)) % kDirections.size()];
    const Tile tile{game_.HunterX + offset.x, game_.HunterY + offset.y};
    if (!Walkable(tile)) continue;
    ClickTile(now, tile);
    break;
  }
  step_ = Step::FreeDog;
}

// An order that left the hunter where he stood found no route; its tile is
// not tried again. The walk goes in legs across the view.
void ScriptedPlayer::WalkTowardsCovey(double now) {
  if (order_ && Hunter() == order_->from) failedTargets_.insert(order_->to);
  const std::optional<Tile> goal = TileBesideCovey();
  const std::optional<Tile> next = goal ? ViewTileTowards(*goal) : std::nullopt;
  if (!next) {
    step_ = Step::Exit;
    return;
  }
  ClickTile(now, *next);
}

void ScriptedPlayer::NoteDogCommand(int index) {
  const int16_t state = game_.Dog.State;
  if (index == kPawHunt && state == DogCasting) record_.dogFreed = true;
  if (index == kPawCome && state == DogCalled) record_.dogCalled = true;
  if (index == kPawHeel && state == DogHeeling) record_.dogHeeled = true;
  if (index == kPawFlush && game_.HuntPhase == PhaseFlushDue) ++record_.pawFlushes;
}

// As a steady hand would: the first flying bird is put where the shot goes.
void ScriptedPlayer::NoteShot() {
  ++record_.shots;
  if (!orders_.aimAtBird || birdPlaced_) return;
  const int flock = std::clamp<int>(game_.Coveys[size_t(game_.FoundCovey)].Count, 0, 8);
  for (int index = 1; index <= flock; ++index) {
    FlushBird& bird = game_.Flock[size_t(index)];
    if (bird.State != BirdFlying) continue;
    bird.X = game_.ShotLocX - 20;
    bird.Y = game_.ShotLocY - 20;
    birdPlaced_ = true;
    return;
  }
}
