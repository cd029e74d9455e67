// Two hundred hunts in a row, each played through the real event flow from
// the main menu: the dog and gun picked on their screens, a walk, the paw
// commands, a flush, shots, the game bag and Exit. After every hunt the game
// must be back on its menu in good order with the kennel saved, and memory
// must not creep up from hunt to hunt.
#include <malloc.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "core/Startup.h"
#include "dog/Kennel.h"
#include "dog/KennelFile.h"
#include "dog/KennelRecord.h"
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "state/GameState.h"
#include "state/ScreenLayout.h"
#include "support/HeadlessTest.h"
#include "support/ScriptedPlayer.h"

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

// Every area, dog and gun together (72 plans) come round within 80 hunts. The
// sanitized build, several times slower and checked for leaks by
// LeakSanitizer, stops there; the normal build soaks for 200.
constexpr int kHunts = kAddressSanitizer ? 80 : 200;
// Memory is first measured once every picture, sound and map has been loaded
// a few times over and the allocator has settled.
constexpr int kSettledAfterHunts = 20;
// The allocator hands its free pages back before each reading, so the figures
// count memory in use. One picture the size of the field's work surface is
// 544 x 544 x 4 bytes, 1.2 MB; a leak of a twentieth of that per hunt would
// pass 4 MB over the 180 hunts measured in the normal build, while the small records that grow
// with play (the sound history) stay well below it.
constexpr long kMostGrowthKb = kAddressSanitizer ? 64 * 1024 : 4 * 1024;

// A hunt that has not ended this long after it began is left by Exit and
// reported; no hunt of the soak comes near it.
constexpr double kHuntDeadline = 300;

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

// The player's orders for the planned hunt; the first walk's way turns with
// the area and the dog.
HuntOrders OrdersFor(const HuntPlan& plan) {
  HuntOrders orders;
  orders.firstWalkTurn = plan.area + plan.dog;
  orders.heel = plan.heel;
  orders.aimAtBird = plan.aimAtBird;
  return orders;
}

long ResidentKb() {
  malloc_trim(0);
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

class SoakTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Form_Load(*game);
    ClearMessageHistory();
    game->random.Seed(2024);
    player = std::make_unique<ScriptedPlayer>(*game, kHuntDeadline);
    SetEventHandler([this](const ControlEvent& event) { player->Handle(event); });
    for (int dog = 0; dog < 4; ++dog) {
      hunts[size_t(dog)] = game->Kennel[size_t(dog)].Hunts;
      coveysFound[size_t(dog)] = game->Kennel[size_t(dog)].CoveysFound;
    }
  }

  static void Click(Rect rect) {
    ClickAt(ClockInUse().RawSeconds() + 0.05, Middle(rect));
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
    const double start = ClockInUse().RawSeconds() + 0.05;
    ClickAt(start, Middle(layout::kMainScreen[size_t(plan.area + 1)]));
    player->Begin(OrdersFor(plan), start);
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

  std::unique_ptr<ScriptedPlayer> player;
  std::array<int32_t, 4> hunts{};
  std::array<int32_t, 4> coveysFound{};
};

TEST_F(SoakTest, EveryHuntEndsInGoodOrderAndMemoryStaysFlat) {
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
  RecordProperty("resident_kb_after_last_hunt", std::to_string(finalKb));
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
