// The journal counting real play: hunts played through the game's own event
// flow, each followed by a check that the journal changed by exactly what the
// player saw happen and nothing else; the game's own moments of counting (a
// shot, a hit, a find and a point); a hunt ended by Exit or by closing the
// window counted once; and the journal read at start-up.
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/EventDispatch.h"
#include "core/HuntLoop.h"
#include "core/Startup.h"
#include "dog/DogScent.h"
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "shooting/Aiming.h"
#include "shooting/Hits.h"
#include "state/GameState.h"
#include "state/JournalFile.h"
#include "state/JournalText.h"
#include "state/ScreenLayout.h"
#include "support/HeadlessTest.h"
#include "support/JournalRecords.h"
#include "support/ScriptedPlayer.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kDate = "2026-12-14 15:30";
constexpr double kHuntDeadline = 300;
constexpr int kFlockSlots = 8;

std::string ReadText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The records of a journal, without what the game knows of this run.
Journal RecordsOf(Journal journal) {
  journal.HuntStartedAt = 0;
  journal.FileWritable = false;
  journal.SaveFailureReported = false;
  return journal;
}

class HuntJournalTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    SetLocalDateTimeOverride(kDate);
  }
  void TearDown() override {
    SetWaitObserver(nullptr);
    SetLocalDateTimeOverride("");
    GameTest::TearDown();
  }

  fs::path JournalPath() const { return programDirectory / "journal.txt"; }

  std::optional<Journal> SavedJournal() const { return ParseJournalText(ReadText(JournalPath())); }

  void ClickHunt(double time, int area) const {
    ClickAt(time, Middle(layout::kMainScreen[size_t(area + 1)]));
  }
};

// ---------------------------------------------------------------------------
// Whole hunts.

struct HuntPlan {
  int area;
  int dog;
  int gun;
  bool aimAtBird;
};

// What the test saw of one hunt, apart from the journal.
struct Seen {
  HuntRecord record;
  std::vector<std::pair<int, int>> flushes;  // species (0..9) and birds that flew
  int64_t coveysFound = 0;                   // by the dog, from its kennel record
  std::array<int64_t, kJournalSpecies> bag{};
  double seconds = 0;  // from the start click to the end of the hunt
};

class PlayedHuntsTest : public HuntJournalTest {
 protected:
  void SetUp() override {
    HuntJournalTest::SetUp();
    Form_Load(*game);
    ClearMessageHistory();
    game->random.Seed(2024);
    player = std::make_unique<ScriptedPlayer>(*game, kHuntDeadline);
    SetEventHandler([this](const ControlEvent& event) { player->Handle(event); });
    // Each flush is seen as the scene opens, before a shot changes the covey.
    SetWaitObserver([this] {
      const bool shooting = game->HuntPhase == PhaseShooting;
      if (shooting && !inScene) {
        const Covey& covey = game->Coveys[size_t(game->FoundCovey)];
        seen.flushes.emplace_back(covey.Species - 1, std::min<int>(covey.Count, kFlockSlots));
      }
      inScene = shooting;
    });
  }

  Seen Play(const HuntPlan& plan) {
    seen = Seen{};
    inScene = false;
    game->DogChoice = int16_t(plan.dog);
    game->GunChoice = int16_t(plan.gun);
    const int32_t foundBefore = game->Kennel[size_t(plan.dog - 1)].CoveysFound;
    const double start = ClockInUse().RawSeconds() + 0.05;
    ClickHunt(start, plan.area);
    HuntOrders orders;
    orders.firstWalkTurn = plan.area + plan.dog;
    orders.aimAtBird = plan.aimAtBird;
    player->Begin(orders, start);
    RunFor(0.1);
    seen.seconds = ClockInUse().RawSeconds() - start;
    seen.record = player->Record();
    seen.coveysFound = game->Kennel[size_t(plan.dog - 1)].CoveysFound - foundBefore;
    // The game bag is emptied as a hunt starts: it holds this hunt's birds.
    for (size_t species = 0; species < game->GameBag.size(); ++species) {
      seen.bag[species] = game->GameBag[species].CountA + game->GameBag[species].CountB;
    }
    return seen;
  }

  // The journal before the hunt with what was seen added, count by count.
  Journal Expected(Journal journal, const HuntPlan& plan, const Seen& seen) const {
    JournalHunt hunt;
    hunt.Date = kDate;
    hunt.Area = plan.area;
    hunt.Dog = plan.dog;
    hunt.Gun = plan.gun;
    hunt.SecondsAfield = game->journal.Hunts.back().SecondsAfield;  // checked on its own
    hunt.ShotsFired = seen.record.shots;
    hunt.CoveysFound = seen.coveysFound;
    hunt.BirdsBagged = seen.bag;
    journal.Areas[size_t(plan.area - 1)].Hunts += 1;
    journal.Areas[size_t(plan.area - 1)].SecondsAfield += hunt.SecondsAfield;
    for (const auto& [species, birds] : seen.flushes) {
      journal.Species[size_t(species)].CoveysFlushed += 1;
      journal.Species[size_t(species)].BirdsSeen += birds;
    }
    for (size_t species = 0; species < seen.bag.size(); ++species) {
      journal.Species[species].BirdsBagged += seen.bag[species];
    }
    journal.Guns[size_t(plan.gun - 1)].ShotsFired += seen.record.shots;
    journal.Guns[size_t(plan.gun - 1)].BirdsHit += seen.record.hits;
    DogJournal& dog = journal.Dogs[size_t(plan.dog - 1)];
    dog.Hunts += 1;
    dog.CoveysFound += seen.coveysFound;
    // The Pointer and the Setter point what they find; the others flush it.
    if (plan.dog <= 2) dog.CoveysPointed += seen.coveysFound;
    journal.Hunts.push_back(hunt);
    const int64_t best = journal.BestBag.Date.empty() ? 0 : BirdsBagged(journal.BestBag);
    if (BirdsBagged(hunt) > best) journal.BestBag = hunt;
    return journal;
  }

  std::unique_ptr<ScriptedPlayer> player;
  Seen seen;
  bool inScene = false;
};

// Four hunts over the three areas with the four dogs and four guns, the
// double gun among them: after each the journal must hold exactly what the
// player did (shots that used a shell, birds that fell into the bag, coveys
// that flushed and the birds that flew, the dog's finds and points, the time
// afield) added to what it held before, and the saved file the same.
TEST_F(PlayedHuntsTest, EachHuntChangesTheCountsItShouldAndNoOther) {
  const HuntPlan plans[] = {{1, 1, 3, true}, {2, 3, 6, true}, {3, 2, 1, false}, {1, 4, 5, true}};
  for (const HuntPlan& plan : plans) {
    SCOPED_TRACE("area " + std::to_string(plan.area) + ", dog " + std::to_string(plan.dog) +
                 ", gun " + std::to_string(plan.gun));
    const Journal before = game->journal;
    const Seen seen = Play(plan);
    ASSERT_TRUE(seen.record.leftInTime);
    ASSERT_GE(seen.record.scenes, 1);
    ASSERT_EQ(seen.flushes.size(), size_t(seen.record.scenes));
    if (plan.aimAtBird) {
      ASSERT_GE(seen.record.hits, 1);
    }
    // The player clicks three times a scene; the double gun has two shells
    // and its third click fires nothing.
    if (plan.gun == 6) {
      EXPECT_EQ(seen.record.shots, 2 * seen.record.scenes);
    }

    ASSERT_EQ(game->journal.Hunts.size(), before.Hunts.size() + 1);
    const int64_t afield = game->journal.Hunts.back().SecondsAfield;
    EXPECT_GE(afield, seen.seconds - 2);
    EXPECT_LE(afield, seen.seconds + 1);
    const Journal expected = Expected(before, plan, seen);
    EXPECT_EQ(RecordsOf(game->journal), RecordsOf(expected));
    EXPECT_FALSE(game->journal.HuntOpen);
    const std::optional<Journal> saved = SavedJournal();
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, RecordsOf(expected));
    if (HasFailure()) break;
  }
  EXPECT_TRUE(MessageHistory().empty());
}

// ---------------------------------------------------------------------------
// The game's own moments of counting, each in an open hunt with the Pointer
// (or the Springer) and the 20 gauge: the counts each must change, and only
// those.

struct MomentCase {
  const char* name;
  int dog;
  std::function<void(GameState&)> moment;
  std::function<void(Journal&)> changes;
};

void PrintTo(const MomentCase& c, std::ostream* out) {
  *out << c.name;
}

// A covey of Ruffed Grouse (species 5, journal species 4) beside the dog.
void PutCoveyBesideTheDog(GameState& game) {
  game.Dog.TileX = 50;
  game.Dog.TileY = 50;
  for (Covey& covey : game.Coveys) covey.Count = 0;
  game.Coveys[3].TileX = 51;
  game.Coveys[3].TileY = 49;
  game.Coveys[3].Species = 5;
  game.Coveys[3].Count = 4;
}

// A Chukar (species 6, journal species 5) in flight at (1000, 400).
void PutBirdInFlight(GameState& game) {
  game.Flock[1].State = BirdFlying;
  game.Flock[1].Species = 6;
  game.Flock[1].X = 1000;
  game.Flock[1].Y = 400;
}

class GameMomentTest : public HuntJournalTest, public ::testing::WithParamInterface<MomentCase> {};

TEST_P(GameMomentTest, CountsWhatItShouldAndNothingElse) {
  game->journal = BusyJournal(3);
  game->HuntArea = 3;
  game->DogChoice = int16_t(GetParam().dog);
  game->GunChoice = 3;
  JournalHuntStarted(*game);
  ASSERT_TRUE(game->journal.HuntOpen);
  Journal expected = game->journal;
  GetParam().changes(expected);
  GetParam().moment(*game);
  EXPECT_EQ(game->journal, expected);
}

INSTANTIATE_TEST_SUITE_P(Moments, GameMomentTest,
                         ::testing::Values(MomentCase{"AShotWithAShellLeft", 1,
                                                      [](GameState& g) {
                                                        g.ShellsLeft = 1;
                                                        FireGun(g, 320, 345);
                                                      },
                                                      [](Journal& j) {
                                                        ++j.Guns[2].ShotsFired;
                                                        ++j.Current.ShotsFired;
                                                      }},
                                           MomentCase{"AClickWithNoShellLeft", 1,
                                                      [](GameState& g) {
                                                        g.ShellsLeft = 0;
                                                        FireGun(g, 320, 345);
                                                      },
                                                      [](Journal&) {}},
                                           MomentCase{"AShotThatBringsDownABird", 1,
                                                      [](GameState& g) {
                                                        PutBirdInFlight(g);
                                                        CollisionDetect(g, 1, 1020, 420,
                                                                        g.Flock[1].X, g.Flock[1].Y);
                                                      },
                                                      [](Journal& j) {
                                                        ++j.Guns[2].BirdsHit;
                                                        ++j.Species[5].BirdsBagged;
                                                        ++j.Current.BirdsBagged[5];
                                                      }},
                                           MomentCase{"AShotThatMisses", 1,
                                                      [](GameState& g) {
                                                        PutBirdInFlight(g);
                                                        CollisionDetect(g, 1, 1060, 420,
                                                                        g.Flock[1].X, g.Flock[1].Y);
                                                      },
                                                      [](Journal&) {}},
                                           MomentCase{"ThePointerFindsAndPointsACovey", 1,
                                                      [](GameState& g) {
                                                        PutCoveyBesideTheDog(g);
                                                        EXPECT_FALSE(DogSearchForCovey(g));
                                                      },
                                                      [](Journal& j) {
                                                        ++j.Dogs[0].CoveysFound;
                                                        ++j.Dogs[0].CoveysPointed;
                                                        ++j.Current.CoveysFound;
                                                      }},
                                           MomentCase{"TheSpringerFindsAndFlushesACovey", 3,
                                                      [](GameState& g) {
                                                        PutCoveyBesideTheDog(g);
                                                        EXPECT_TRUE(DogSearchForCovey(g));
                                                      },
                                                      [](Journal& j) {
                                                        ++j.Dogs[2].CoveysFound;
                                                        ++j.Current.CoveysFound;
                                                      }},
                                           MomentCase{"TheDogFindsNothing", 1,
                                                      [](GameState& g) {
                                                        PutCoveyBesideTheDog(g);
                                                        g.Coveys[3].TileX = 60;
                                                        EXPECT_FALSE(DogSearchForCovey(g));
                                                      },
                                                      [](Journal&) {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// How a hunt ends.

class HuntEndTest : public HuntJournalTest {
 protected:
  void SetUp() override {
    HuntJournalTest::SetUp();
    Form_Load(*game);
    ClearMessageHistory();
    game->DogChoice = 2;
    game->GunChoice = 4;
  }

  static void Schedule(double time, ScriptAction action) {
    ScriptEvent event;
    event.time = time;
    event.action = action;
    ScheduleInput(event);
  }

  static void ScheduleExit(double time) { ClickAt(time, Middle(layout::kPlayScreen[0])); }

  // The one hunt recorded, in memory and in the file.
  void ExpectOneHuntOf(double seconds) {
    ASSERT_EQ(game->journal.Hunts.size(), 1u);
    const JournalHunt& hunt = game->journal.Hunts[0];
    EXPECT_EQ(hunt.Date, kDate);
    EXPECT_EQ(hunt.Area, 2);
    EXPECT_EQ(hunt.Dog, 2);
    EXPECT_EQ(hunt.Gun, 4);
    EXPECT_NEAR(double(hunt.SecondsAfield), seconds, 1.0);
    EXPECT_EQ(game->journal.Areas[1].Hunts, 1);
    EXPECT_EQ(game->journal.Areas[1].SecondsAfield, hunt.SecondsAfield);
    EXPECT_EQ(game->journal.Dogs[1].Hunts, 1);
    EXPECT_FALSE(game->journal.HuntOpen);
    const std::optional<Journal> saved = SavedJournal();
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, RecordsOf(game->journal));
  }
};

TEST_F(HuntEndTest, ExitEndsTheHuntAndSavesItOnce) {
  const double now = ClockInUse().RawSeconds();
  ClickHunt(now + 0.05, 2);
  ScheduleExit(now + 20.05);
  RunFor(21);
  ExpectOneHuntOf(20);
}

// Back on the main menu, the hunt's summary shows under the menu for three
// seconds and then goes.
TEST_F(HuntEndTest, TheMenuSaysHowTheHuntWentForThreeSeconds) {
  const double now = ClockInUse().RawSeconds();
  ClickHunt(now + 0.05, 2);
  ScheduleExit(now + 20.05);
  RunFor(20.5);
  ASSERT_EQ(game->journal.Hunts.size(), 1u);
  EXPECT_EQ(ShownNotice(), "Mountains, 1 min: no shots fired, no coveys found by the Setter");
  EXPECT_EQ(ShownNotice(), HuntSummaryText(game->journal.Hunts[0]));
  RunFor(2.0);
  EXPECT_NE(ShownNotice(), "");
  RunFor(1.5);
  EXPECT_EQ(ShownNotice(), "");
}

// However the window closes (during the hunt, or in the hunt's last frame
// after Exit), the hunt is counted as Exit counts it, once.
class HuntClosedTest : public HuntEndTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HuntClosedTest, ClosingTheWindowCountsTheHuntOnce) {
  const bool afterExit = GetParam();
  const double now = ClockInUse().RawSeconds();
  ClickHunt(now + 0.05, 2);
  if (afterExit) ScheduleExit(now + 12.05);
  Schedule(now + 12.06, ScriptAction::Close);
  EXPECT_THROW(RunFor(15), ProgramEnded);
  ExpectOneHuntOf(12);
}

INSTANTIATE_TEST_SUITE_P(Closes, HuntClosedTest, ::testing::Values(false, true),
                         [](const auto& info) {
                           return std::string(info.param ? "AfterExit" : "MidHunt");
                         });

// The game's pause stops the clock: the half minute paused is no time afield.
TEST_F(HuntEndTest, APauseIsNoTimeAfield) {
  const double now = ClockInUse().RawSeconds();
  ClickHunt(now + 0.05, 2);
  ScheduleKey(now + 5.05, "p");
  ScheduleKey(now + 35.05, "x");
  ScheduleExit(now + 40.05);
  RunFor(41);
  ExpectOneHuntOf(10);
}

// A hunt that never starts (no dog, no playable map) is no hunt.
TEST_F(HuntEndTest, ARefusedHuntRecordsNothing) {
  fs::remove(programDirectory / "field3.map");
  ClickHunt(ClockInUse().RawSeconds() + 0.05, 3);
  RunFor(0.5);
  game->DogChoice = 0;
  ClickHunt(ClockInUse().RawSeconds() + 0.05, 1);
  RunFor(0.5);
  EXPECT_EQ(MessageHistory(),
            (std::vector<std::string>{MapNotLoadedMessage(3), kChooseDogMessage}));
  EXPECT_EQ(RecordsOf(game->journal), Journal{});
  EXPECT_FALSE(fs::exists(JournalPath()));
}

// ---------------------------------------------------------------------------
// Start-up.

TEST_F(HuntJournalTest, StartUpReadsTheJournalBeforeTheMenuShows) {
  std::ofstream(JournalPath()) << FormatJournalText(BusyJournal());
  Form_Load(*game);
  EXPECT_EQ(RecordsOf(game->journal), BusyJournal());
  EXPECT_TRUE(game->journal.FileWritable);
  EXPECT_EQ(ShownNotice(), "");
}

TEST_F(HuntJournalTest, StartUpSetsADamagedJournalAsideWithANoticeAndGoesOn) {
  std::ofstream(JournalPath()) << "not a journal\n";
  Form_Load(*game);
  EXPECT_EQ(ShownNotice(), kJournalDamagedNotice);
  EXPECT_EQ(RecordsOf(game->journal), Journal{});
  EXPECT_EQ(ReadText(programDirectory / "journal.txt.bad"), "not a journal\n");
  EXPECT_FALSE(fs::exists(JournalPath()));
  EXPECT_TRUE(game->KennelLoaded);
  EXPECT_TRUE(MessageHistory().empty());
  // The notice goes after its six seconds.
  RunFor(6.5);
  EXPECT_EQ(ShownNotice(), "");
}

}  // namespace
