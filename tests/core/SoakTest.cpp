// Two hundred hunts in a row, each played through the real event flow from
// the main menu: the dog and gun picked on their screens, a walk, the paw
// commands, a flush, shots, the game bag and Exit. After every hunt the game
// must be back on its menu in good order with the kennel saved, and memory
// must not creep up from hunt to hunt.
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "core/EventDispatch.h"
#include "core/GameState.h"
#include "core/ScreenLayout.h"
#include "core/Startup.h"
#include "dog/DogCommands.h"
#include "dog/Kennel.h"
#include "dog/KennelFile.h"
#include "dog/KennelRecord.h"
#include "platform/Clock.h"
#include "platform/Cursor.h"
#include "platform/Events.h"
#include "platform/InputScript.h"
#include "platform/MessageBox.h"
#include "platform/Random.h"
#include "support/HeadlessTest.h"

// Freed memory sits in AddressSanitizer's quarantine (256 MB by default)
// before it is reused, so the resident size of a sanitized run settles later
// and higher; its bound is looser. LeakSanitizer checks that build for leaks.
#if defined(__SANITIZE_ADDRESS__)
#define THISTLEBROOK_SOAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define THISTLEBROOK_SOAK_ASAN 1
#endif
#endif

namespace {

#ifdef THISTLEBROOK_SOAK_ASAN
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

constexpr int kHunts = 200;
// Memory is first measured once every picture, sound and map has been loaded
// a few times over and the allocator has settled.
constexpr int kSettledAfterHunts = 20;
// The allocator hands its free pages back before each reading, so the figures
// count memory in use. One picture the size of the field's work surface is
// 544 x 544 x 4 bytes, 1.2 MB; a leak of a twentieth of that per hunt would
// pass 4 MB over the 180 hunts measured, while the small records that grow
// with play (the sound history) stay well below it.
constexpr long kMostGrowthKb = kAddressSanitizer ? 64 * 1024 : 4 * 1024;

// The player glances at the screen this often, in seconds of the game's clock.
constexpr double kGlanceSeconds = 0.25;
// A hunt that has not ended this long after it began is left by Exit and
// reported; no hunt of the soak comes near it.
constexpr double kHuntDeadline = 300;
// The dog casts this long before it is called back.
constexpr double kCastingSeconds = 2;
// A called dog that has not come in by then is not sent to heel.
constexpr double kMostComingSeconds = 20;
// A tile of the field view is 32 pixels; the view shows tiles 7 either side
// of the standing hunter.
constexpr int kTilePixels = 32;
constexpr int kViewReach = 7;
// The hunting panel's buttons.
constexpr size_t kExitButton = 0;
constexpr size_t kBagButton = 2;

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

// What to pick for one hunt. Every twelve hunts bring every area, dog and gun
// (so all are in play before memory is first measured), and the gun's turn
// moves on each round, so that the first 72 hunts bring every combination.
struct HuntPlan {
  int area = 1;
  int dog = 1;
  int gun = 1;
  bool aimAtBird = false;  // put a bird under the first shot's sight
  bool heel = false;       // send the dog to heel once it has come in
};

HuntPlan PlanFor(int hunt) {
  HuntPlan plan;
  plan.area = hunt % 3 + 1;
  plan.dog = hunt % 4 + 1;
  plan.gun = (hunt + hunt / 12) % 6 + 1;
  plan.aimAtBird = hunt / 4 % 2 == 0;
  plan.heel = hunt / 8 % 2 == 1;
  return plan;
}

// What one hunt did, as the player saw it happen.
struct HuntRecord {
  bool walked = false;
  bool dogFreed = false;
  bool dogCalled = false;
  bool dogHeeled = false;
  int scenes = 0;
  int pawFlushes = 0;  // flushes the Flush paw made due over a pointing dog
  int shots = 0;
  int hits = 0;
  bool bagShown = false;
  bool leftInTime = true;
};

struct Tile {
  int x = 0;
  int y = 0;
  auto operator<=>(const Tile&) const = default;
};

enum class Step { Walk, FreeDog, CallDog, Heel, Flush, OpenBag, CloseBag, Exit, Done };

// A player who looks at the hunt every quarter second (a scheduled key that
// never reaches the game) and clicks what a person would click next.
class Player {
 public:
  explicit Player(GameState& game) : game_(game) {}

  void Begin(const HuntPlan& plan, double start) {
    plan_ = plan;
    record_ = HuntRecord{};
    step_ = Step::Walk;
    start_ = start;
    inScene_ = false;
    birdPlaced_ = false;
    order_.reset();
    failedTargets_.clear();
    ScheduleGlance(start + kGlanceSeconds);
  }

  const HuntRecord& Record() const { return record_; }

  void Handle(const ControlEvent& event) {
    if (IsGlance(event)) {
      if (event.kind == EventKind::KeyDown) Glance();
      return;
    }
    const bool shooting = game_.HuntPhase == PhaseShooting;
    const int16_t shellsBefore = game_.ShellsLeft;
    DispatchEvent(game_, event);
    if (event.kind != EventKind::MouseDown) return;
    if (event.control == kLblDogCommand) NoteDogCommand(event.index);
    if (shooting && game_.ShellsLeft < shellsBefore) NoteShot();
  }

 private:
  static bool IsGlance(const ControlEvent& event) {
    return (event.kind == EventKind::KeyDown && event.keyCode == 'K') ||
           (event.kind == EventKind::KeyPress && event.character == 'k');
  }

  static void ScheduleGlance(double time) {
    ScriptEvent glance;
    glance.time = time;
    glance.action = ScriptAction::Key;
    glance.text = "k";
    ScheduleInput(glance);
  }

  Tile Hunter() const { return {game_.HunterX, game_.HunterY}; }

  void Glance() {
    if (step_ == Step::Done || !game_.Hunting) return;
    const double now = RawClockSeconds();
    Look(now);
    if (step_ != Step::Done) ScheduleGlance(now + kGlanceSeconds);
  }

  void Look(double now) {
    FollowScene(now);
    if (now - start_ > kHuntDeadline && game_.HuntPhase != PhaseShooting) {
      record_.leftInTime = false;
      step_ = Step::Exit;
      TakeStep(now);
      return;
    }
    if (game_.HuntPhase == PhaseGameBag && step_ == Step::CloseBag) {
      record_.bagShown = true;
      ClickAt(now + 0.05, Middle(layout::kPlayScreen[kBagButton]));
      step_ = Step::Exit;
      return;
    }
    // The field must stand still for the next order: no walk, scene or bag.
    if (game_.HuntPhase != PhaseFieldView || game_.HunterWalking) return;
    TakeStep(now);
  }

  // A new scene gets its shots; a finished one adds its hits.
  void FollowScene(double now) {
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

  void TakeStep(double now) {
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

  void Paw(double now, int index) {
    ClickAt(now + 0.05, Middle(layout::kDogCommand[size_t(index)]));
  }

  bool DogIsPointing() const { return game_.Dog.State == DogPointing; }

  void CallDog(double now) {
    if (now - freedAt_ < kCastingSeconds) return;
    if (DogIsPointing()) {
      Paw(now, kPawFlush);
      return;
    }
    Paw(now, kPawCome);
    calledAt_ = now;
    step_ = plan_.heel ? Step::Heel : Step::Flush;
  }

  void SendToHeel(double now) {
    if (DogIsPointing()) {
      Paw(now, kPawFlush);
    } else if (game_.Dog.State == DogWaiting) {
      Paw(now, kPawHeel);
      step_ = Step::Flush;
    } else if (now - calledAt_ > kMostComingSeconds) {
      step_ = Step::Flush;
    }
  }

  void Flush(double now) {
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

  bool Walkable(Tile tile) const {
    return tile.x >= 1 && tile.x <= 126 && tile.y >= 1 && tile.y <= 126 &&
           game_.FieldMap(tile.x, tile.y).Passable == 1 && tile != Hunter() &&
           !failedTargets_.contains(tile);
  }

  static long Distance(Tile a, Tile b) {
    const long dx = a.x - b.x;
    const long dy = a.y - b.y;
    return dx * dx + dy * dy;
  }

  bool InView(Tile tile) const {
    return std::abs(tile.x - game_.HunterX) <= kViewReach &&
           std::abs(tile.y - game_.HunterY) <= kViewReach;
  }

  // The open tile beside a covey nearest the hunter: walking up to it, he
  // bumps into the covey and the flush is due.
  std::optional<Tile> TileBesideCovey() const {
    std::optional<Tile> best;
    for (const Covey& covey : game_.Coveys) {
      if (covey.Count <= 0) continue;
      for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
          const Tile tile{covey.TileX + dx, covey.TileY + dy};
          if ((dx == 0 && dy == 0) || !Walkable(tile)) continue;
          if (!best || Distance(tile, Hunter()) < Distance(*best, Hunter())) best = tile;
        }
      }
    }
    return best;
  }

  // The open tile of the view nearest to `goal`.
  std::optional<Tile> ViewTileTowards(Tile goal) const {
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
  void ClickTile(double now, Tile tile) {
    const Point point{(tile.x - game_.ViewX - 1) * kTilePixels + kTilePixels / 2,
                      (tile.y - game_.ViewY - 1) * kTilePixels + kTilePixels / 2};
    ClickAt(now + 0.05, point);
    order_ = Order{Hunter(), tile};
  }

  void StartWalk(double now) {
    static constexpr std::array<Tile, 8> kDirections = {
        {{3, 0}, {0, 3}, {-3, 0}, {0, -3}, {2, 2}, {-2, 2}, {2, -2}, {-2, -2}}};
    for (size_t turn = 0; turn < kDirections.size(); ++turn) {
      const Tile offset = kDirections[(turn + size_t(plan_.area + plan_.dog)) % kDirections.size()];
      const Tile tile{game_.HunterX + offset.x, game_.HunterY + offset.y};
      if (!Walkable(tile)) continue;
      ClickTile(now, tile);
      break;
    }
    step_ = Step::FreeDog;
  }

  // An order that left the hunter where he stood found no route; its tile is
  // not tried again.
  void WalkTowardsCovey(double now) {
    if (order_ && Hunter() == order_->from) failedTargets_.insert(order_->to);
    const std::optional<Tile> goal = TileBesideCovey();
    const std::optional<Tile> next = goal ? ViewTileTowards(*goal) : std::nullopt;
    if (!next) {
      step_ = Step::Exit;
      return;
    }
    ClickTile(now, *next);
  }

  void NoteDogCommand(int index) {
    const int16_t state = game_.Dog.State;
    if (index == kPawHunt && state == DogCasting) record_.dogFreed = true;
    if (index == kPawCome && state == DogCalled) record_.dogCalled = true;
    if (index == kPawHeel && state == DogHeeling) record_.dogHeeled = true;
    if (index == kPawFlush && game_.HuntPhase == PhaseFlushDue) ++record_.pawFlushes;
  }

  // As a steady hand would: the first flying bird is put where the shot goes.
  void NoteShot() {
    ++record_.shots;
    if (!plan_.aimAtBird || birdPlaced_) return;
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

  struct Order {
    Tile from;
    Tile to;
  };

  GameState& game_;
  HuntPlan plan_;
  HuntRecord record_;
  Step step_ = Step::Done;
  double start_ = 0;
  double freedAt_ = 0;
  double calledAt_ = 0;
  bool inScene_ = false;
  bool birdPlaced_ = false;
  std::optional<Order> order_;
  std::set<Tile> failedTargets_;
};

long ResidentKb() {
  malloc_trim(0);
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The pointer's display count, left as it was.
int PointerCount() {
  const int count = ShowPointer(true) - 1;
  ShowPointer(false);
  return count;
}

// Where a pointer sent to the screen's corner ends up: the corner itself
// unless the pointer is still held inside the scene.
Point PointerSentToCorner() {
  const Point before = PointerPosition();
  SetPointerPosition(0, 0);
  const Point after = PointerPosition();
  SetPointerPosition(before.x, before.y);
  return after;
}

class SoakTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ForgetKennelSaveFailure();
    Form_Load(*game);
    ClearMessageHistory();
    SeedRandom(2024);
    player = std::make_unique<Player>(*game);
    SetEventHandler([this](const ControlEvent& event) { player->Handle(event); });
    for (int dog = 0; dog < 4; ++dog) {
      hunts[size_t(dog)] = game->Kennel[size_t(dog)].Hunts;
      coveysFound[size_t(dog)] = game->Kennel[size_t(dog)].CoveysFound;
    }
  }

  static void Click(Rect rect) {
    ClickAt(RawClockSeconds() + 0.05, Middle(rect));
    RunFor(0.1);
  }

  // The dog and the gun are picked on their screens, then the hunt is
  // started from its area's picture; the call returns when it has ended.
  void PlayHunt(const HuntPlan& plan) {
    Click(layout::kMainScreen[6]);
    Click(layout::kDog[size_t(plan.dog)]);
    Click(layout::kDog[0]);
    Click(layout::kMainScreen[5]);
    Click(layout::kGunScreen[size_t(plan.gun)]);
    Click(layout::kGunScreen[0]);
    const double start = RawClockSeconds() + 0.05;
    ClickAt(start, Middle(layout::kMainScreen[size_t(plan.area + 1)]));
    player->Begin(plan, start);
    RunFor(0.1);
  }

  void ExpectTheHuntWasPlayed(const HuntRecord& record, const HuntPlan& plan) const {
    EXPECT_TRUE(record.leftInTime);
    EXPECT_TRUE(record.walked);
    EXPECT_TRUE(record.dogFreed);
    EXPECT_TRUE(record.dogCalled);
    EXPECT_GE(record.scenes, 1);
    EXPECT_GE(record.shots, 2);
    EXPECT_TRUE(record.bagShown);
    if (plan.aimAtBird) {
      EXPECT_GE(record.hits, 1);
    }
    int bagged = 0;
    for (const BagTally& tally : game->GameBag) bagged += tally.CountA + tally.CountB;
    EXPECT_EQ(bagged, record.hits);
  }

  void ExpectBackOnTheMenu() const {
    EXPECT_FALSE(game->Hunting);
    EXPECT_EQ(game->HuntPhase, PhaseFieldView);
    EXPECT_TRUE(game->picMain.visible);
    EXPECT_FALSE(game->picPlay.visible);
    EXPECT_FALSE(game->tmrAmbient.enabled);
    for (const Hotspot& hotspot : game->lblMainScreen) EXPECT_TRUE(hotspot.enabled);
    // The flush hid the panel's buttons; they are back for the next hunt.
    for (const Hotspot& paw : game->lblDogCommand) EXPECT_TRUE(paw.enabled && paw.visible);
    for (const Hotspot& button : game->lblPlayScreen) {
      EXPECT_TRUE(button.enabled && button.visible);
    }
    EXPECT_GE(PointerCount(), 0);
    EXPECT_EQ(PointerSentToCorner().x, 0);
    EXPECT_EQ(PointerSentToCorner().y, 0);
    EXPECT_TRUE(MessageHistory().empty());
  }

  // The saved kennel loads as the game loads it at start-up, with this run's
  // choices and counters.
  void ExpectTheKennelSaved(const HuntPlan& plan) {
    KennelRecord record{};
    ASSERT_TRUE(ReadKennelFile(record));
    const auto saved = std::make_unique<GameState>();
    UnpackKennelRecord(*saved, record);
    EXPECT_EQ(saved->DogChoice, plan.dog);
    EXPECT_EQ(saved->GunChoice, plan.gun);
    ++hunts[size_t(plan.dog - 1)];
    for (size_t dog = 0; dog < 4; ++dog) {
      const int32_t found = saved->Kennel[dog].CoveysFound;
      EXPECT_EQ(saved->Kennel[dog].Hunts, hunts[dog]) << "dog " << dog + 1;
      EXPECT_EQ(found, game->Kennel[dog].CoveysFound) << "dog " << dog + 1;
      EXPECT_GE(found, coveysFound[dog]) << "dog " << dog + 1;
      coveysFound[dog] = found;
    }
  }

  std::unique_ptr<Player> player;
  std::array<int32_t, 4> hunts{};
  std::array<int32_t, 4> coveysFound{};
};

TEST_F(SoakTest, TwoHundredHuntsEndInGoodOrderAndMemoryStaysFlat) {
  long settledKb = 0;
  int totalHits = 0;
  int totalScenes = 0;
  int totalPawFlushes = 0;
  int heeledHunts = 0;
  for (int hunt = 0; hunt < kHunts; ++hunt) {
    SCOPED_TRACE("hunt " + std::to_string(hunt + 1));
    const HuntPlan plan = PlanFor(hunt);
    PlayHunt(plan);
    ExpectTheHuntWasPlayed(player->Record(), plan);
    ExpectBackOnTheMenu();
    ExpectTheKennelSaved(plan);
    if (HasFailure()) break;
    totalHits += player->Record().hits;
    totalScenes += player->Record().scenes;
    totalPawFlushes += player->Record().pawFlushes;
    heeledHunts += player->Record().dogHeeled ? 1 : 0;
    if (hunt + 1 == kSettledAfterHunts) settledKb = ResidentKb();
  }
  ASSERT_FALSE(HasFailure());
  const long finalKb = ResidentKb();
  RecordProperty("resident_kb_after_hunt_20", std::to_string(settledKb));
  RecordProperty("resident_kb_after_hunt_200", std::to_string(finalKb));
  std::printf(
      "soak: %d hunts, %d flushes (%d by the Flush paw), %d dogs sent to heel, %d birds hit; "
      "resident %ld kB after hunt %d, %ld kB after hunt %d (growth %ld kB, bound %ld kB%s)\n",
      kHunts, totalScenes, totalPawFlushes, heeledHunts, totalHits, settledKb, kSettledAfterHunts,
      finalKb, kHunts, finalKb - settledKb, kMostGrowthKb,
      kAddressSanitizer ? ", AddressSanitizer" : "");
  EXPECT_LE(finalKb - settledKb, kMostGrowthKb);
  // A dog that comes in waits beside the hunter and can be sent to heel.
  EXPECT_GE(heeledHunts, kHunts / 8);
}

}  // namespace
