// The journal's counting: each event of a hunt changes the counts it should
// and no other, nothing is counted outside a hunt, a hunt's end joins the
// history (twenty kept) and the best bag; and the names and the one-line
// summary the screens and the report show.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "state/GameState.h"
#include "state/Journal.h"
#include "state/JournalText.h"
#include "support/JournalRecords.h"

namespace {

constexpr const char* kDate = "2026-12-14 15:30";

class JournalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetLocalDateTimeOverride(kDate);
    game->clock.UseVirtual(true);
    game->clock.Advance(50);
    game->HuntArea = 2;
    game->DogChoice = 1;
    game->GunChoice = 4;
  }
  void TearDown() override { SetLocalDateTimeOverride(""); }

  // A journal with records already, and a hunt open in the Mountains with
  // the Pointer and the 28 gauge.
  void OpenHunt() {
    game->journal = BusyJournal(3);
    JournalHuntStarted(*game);
    ASSERT_TRUE(game->journal.HuntOpen);
  }

  // Plays a hunt of `seconds` with the given bag from start to end.
  void Hunt(double seconds, int64_t birds, int species = 0) {
    JournalHuntStarted(*game);
    for (int64_t bird = 0; bird < birds; ++bird) JournalBirdHit(*game, species);
    game->clock.Advance(seconds);
    JournalHuntEnded(*game);
  }

  std::unique_ptr<GameState> game = std::make_unique<GameState>();
};

TEST(JournalNames, AreAsTheScreensLetterThem) {
  const std::vector<std::pair<std::function<const char*(int)>, std::vector<std::string>>> tables = {
      {AreaName, {"", "Foothills", "Mountains", "Prairie", ""}},
      {DogName, {"", "Pointer", "Setter", "Springer", "Labrador", ""}},
      {GunName,
       {"", "12 Gauge Pump", "16 Gauge Semi-Auto", "20 Gauge Pump", "28 Gauge Semi-Auto",
        ".410 Bore Pump", "Side-by-Side Double", ""}}};
  for (const auto& [name, names] : tables) {
    for (size_t number = 0; number < names.size(); ++number) {
      EXPECT_EQ(name(int(number)), names[number]) << number;
    }
  }
  // Species as the journal numbers them, from 0.
  EXPECT_STREQ(SpeciesName(-1), "");
  EXPECT_STREQ(SpeciesName(0), "Scaled Quail");
  EXPECT_STREQ(SpeciesName(9), "Pheasant");
  EXPECT_STREQ(SpeciesName(10), "");
}

struct SummaryCase {
  int64_t seconds;
  int64_t shots;
  std::vector<int64_t> bag;  // birds of species 0, 1, ...
  int64_t coveys;
  int area;
  int dog;
  const char* text;
};

TEST(JournalSummary, SaysWhereHowLongWhatAndWithWhichDog) {
  const SummaryCase cases[] = {
      {2520,
       7,
       {2, 1},
       2,
       1,
       2,
       "Foothills, 42 min: 3 birds in 7 shots, 2 coveys found by the Setter"},
      {2549,
       1,
       {0, 0, 1},
       1,
       2,
       1,
       "Mountains, 42 min: 1 bird in 1 shot, 1 covey found by the Pointer"},
      {2550,
       3,
       {},
       0,
       3,
       4,
       "Prairie, 43 min: no birds in 3 shots, no coveys found by the Labrador"},
      {0, 0, {}, 0, 1, 3, "Foothills, 1 min: no shots fired, no coveys found by the Springer"},
      {29, 0, {}, 5, 1, 3, "Foothills, 1 min: no shots fired, 5 coveys found by the Springer"},
      {89,
       2,
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 2},
       1,
       3,
       1,
       "Prairie, 1 min: 2 birds in 2 shots, 1 covey found by the Pointer"},
      {90, 2, {}, 1, 3, 1, "Prairie, 2 min: no birds in 2 shots, 1 covey found by the Pointer"},
      {36000,
       120,
       {3, 4},
       14,
       2,
       2,
       "Mountains, 600 min: 7 birds in 120 shots, 14 coveys found by the Setter"},
  };
  for (const SummaryCase& c : cases) {
    JournalHunt hunt;
    hunt.SecondsAfield = c.seconds;
    hunt.ShotsFired = c.shots;
    for (size_t species = 0; species < c.bag.size(); ++species) {
      hunt.BirdsBagged[species] = c.bag[species];
    }
    hunt.CoveysFound = c.coveys;
    hunt.Area = c.area;
    hunt.Dog = c.dog;
    EXPECT_EQ(HuntSummaryText(hunt), c.text);
  }
}

// One event in an open hunt, and every count it changes; the journal must
// equal the one before the event with just those changes.
struct EventCase {
  const char* name;
  std::function<void(GameState&)> event;
  std::function<void(Journal&)> changes;
};

void PrintTo(const EventCase& c, std::ostream* out) {
  *out << c.name;
}

class JournalEventTest : public JournalTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(JournalEventTest, ChangesItsCountsAndNoOther) {
  OpenHunt();
  Journal expected = game->journal;
  GetParam().changes(expected);
  GetParam().event(*game);
  EXPECT_EQ(game->journal, expected);
}

// Outside a hunt the same event counts nothing at all.
TEST_P(JournalEventTest, CountsNothingOutsideAHunt) {
  game->journal = BusyJournal(3);
  const Journal before = game->journal;
  GetParam().event(*game);
  EXPECT_EQ(game->journal, before);
}

// The hunt is in area 2 (index 1) with dog 1 (index 0) and gun 4 (index 3).
INSTANTIATE_TEST_SUITE_P(
    Events, JournalEventTest,
    ::testing::Values(EventCase{"ShotFired", JournalShotFired,
                                [](Journal& j) {
                                  ++j.Guns[3].ShotsFired;
                                  ++j.Current.ShotsFired;
                                }},
                      EventCase{"BirdHit", [](GameState& g) { JournalBirdHit(g, 5); },
                                [](Journal& j) {
                                  ++j.Guns[3].BirdsHit;
                                  ++j.Species[5].BirdsBagged;
                                  ++j.Current.BirdsBagged[5];
                                }},
                      EventCase{"BirdOfTheLastSpeciesHit",
                                [](GameState& g) { JournalBirdHit(g, 9); },
                                [](Journal& j) {
                                  ++j.Guns[3].BirdsHit;
                                  ++j.Species[9].BirdsBagged;
                                  ++j.Current.BirdsBagged[9];
                                }},
                      // Only damaged state gives a bird no species: the gun hit it, but
                      // there is no bag to put it in.
                      EventCase{"BirdOfNoSpeciesHit", [](GameState& g) { JournalBirdHit(g, -1); },
                                [](Journal& j) { ++j.Guns[3].BirdsHit; }},
                      EventCase{"BirdOfSpeciesTenHit", [](GameState& g) { JournalBirdHit(g, 10); },
                                [](Journal& j) { ++j.Guns[3].BirdsHit; }},
                      EventCase{"CoveyFlushed", [](GameState& g) { JournalCoveyFlushed(g, 7, 5); },
                                [](Journal& j) {
                                  ++j.Species[7].CoveysFlushed;
                                  j.Species[7].BirdsSeen += 5;
                                }},
                      EventCase{"CoveyOfNoSpeciesFlushed",
                                [](GameState& g) { JournalCoveyFlushed(g, 10, 5); },
                                [](Journal&) {}},
                      EventCase{"CoveyFound", JournalCoveyFound,
                                [](Journal& j) {
                                  ++j.Dogs[0].CoveysFound;
                                  ++j.Current.CoveysFound;
                                }},
                      EventCase{"CoveyPointed", JournalCoveyPointed,
                                [](Journal& j) { ++j.Dogs[0].CoveysPointed; }},
                      // The hunt's own gun and dog count, whatever the menus show since.
                      EventCase{"ShotAfterTheGunChoiceChanged",
                                [](GameState& g) {
                                  g.GunChoice = 6;
                                  g.DogChoice = 2;
                                  JournalShotFired(g);
                                  JournalCoveyFound(g);
                                },
                                [](Journal& j) {
                                  ++j.Guns[3].ShotsFired;
                                  ++j.Current.ShotsFired;
                                  ++j.Dogs[0].CoveysFound;
                                  ++j.Current.CoveysFound;
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JournalTest, AHuntStartsWithItsDateChoicesAndClockAndCountsItsAreaAndDog) {
  game->journal = BusyJournal(3);
  Journal expected = game->journal;
  ++expected.Areas[1].Hunts;
  ++expected.Dogs[0].Hunts;
  expected.HuntOpen = true;
  expected.HuntStartedAt = 50;
  expected.Current.Date = kDate;
  expected.Current.Area = 2;
  expected.Current.Dog = 1;
  expected.Current.Gun = 4;

  JournalHuntStarted(*game);
  EXPECT_EQ(game->journal, expected);
  // A second start while the hunt is open changes nothing.
  game->clock.Advance(5);
  JournalHuntStarted(*game);
  EXPECT_EQ(game->journal, expected);
}

// A hunt loop never starts one without a dog and a gun; a choice out of range
// (only from damage) records no hunt, so the file never holds one it cannot
// read back.
TEST_F(JournalTest, AHuntWithAChoiceOutOfRangeIsNotRecorded) {
  const std::vector<std::function<void(GameState&)>> damage = {
      [](GameState& g) { g.HuntArea = 4; }, [](GameState& g) { g.HuntArea = 0; },
      [](GameState& g) { g.DogChoice = 5; }, [](GameState& g) { g.GunChoice = 0; },
      [](GameState& g) { g.GunChoice = 7; }};
  for (const auto& damageChoice : damage) {
    game->HuntArea = 2;
    game->DogChoice = 1;
    game->GunChoice = 4;
    game->journal = BusyJournal(3);
    damageChoice(*game);
    const Journal before = game->journal;
    JournalHuntStarted(*game);
    JournalShotFired(*game);
    JournalHuntEnded(*game);
    EXPECT_EQ(game->journal, before);
  }
}

TEST_F(JournalTest, ADateOfAnotherFormIsRecordedAsNoDate) {
  SetLocalDateTimeOverride("14/12/2026 3:30 pm");
  JournalHuntStarted(*game);
  EXPECT_EQ(game->journal.Current.Date, kJournalNoDate);
}

// The end adds the time afield on the game's clock, rounded to the second,
// to the hunt and its area; the hunt joins the history and the best bag, and
// the hunt closes, so a second end counts nothing.
TEST_F(JournalTest, AHuntsEndAddsItsTimeAndJoinsTheHistory) {
  OpenHunt();
  JournalShotFired(*game);
  JournalBirdHit(*game, 4);
  JournalCoveyFound(*game);
  game->clock.Advance(125.6);
  Journal expected = game->journal;
  JournalHunt hunt = expected.Current;
  hunt.SecondsAfield = 126;
  expected.Areas[1].SecondsAfield += 126;
  expected.Hunts.push_back(hunt);
  expected.HuntOpen = false;
  expected.Current = JournalHunt{};

  JournalHuntEnded(*game);
  EXPECT_EQ(game->journal, expected);
  JournalHuntEnded(*game);
  EXPECT_EQ(game->journal, expected);
}

// The game's clock stands still while the game is paused: a pause is no
// time afield.
TEST_F(JournalTest, APauseIsNoTimeAfield) {
  JournalHuntStarted(*game);
  game->clock.Advance(60);
  game->clock.Pause();
  game->clock.Advance(600);
  game->clock.Resume();
  game->clock.Advance(60);
  JournalHuntEnded(*game);
  ASSERT_EQ(game->journal.Hunts.size(), 1u);
  EXPECT_EQ(game->journal.Hunts[0].SecondsAfield, 120);
  EXPECT_EQ(game->journal.Areas[1].SecondsAfield, 120);
}

TEST_F(JournalTest, TheTwentyFirstHuntDropsTheOldest) {
  std::vector<JournalHunt> hunts;
  for (int hunt = 1; hunt <= 21; ++hunt) {
    SetLocalDateTimeOverride("2026-12-" + std::to_string(hunt + 8) + " 10:00");
    Hunt(60.0 * hunt, 0);
    hunts.push_back(game->journal.Hunts.back());
    EXPECT_EQ(game->journal.Hunts.size(), size_t(std::min(hunt, kJournalHuntsKept)));
  }
  EXPECT_EQ(game->journal.Hunts, std::vector<JournalHunt>(hunts.begin() + 1, hunts.end()));
  EXPECT_EQ(game->journal.Hunts.front().Date, "2026-12-10 10:00");
  EXPECT_EQ(game->journal.Hunts.back().SecondsAfield, 1260);
  // Every hunt still counts in its area.
  EXPECT_EQ(game->journal.Areas[1].Hunts, 21);
}

// The best bag is the hunt with the most birds; a tie keeps the older hunt,
// and a hunt without a bird is no best bag.
TEST_F(JournalTest, TheBestBagIsTheMostBirdsAndATieKeepsTheOlder) {
  SetLocalDateTimeOverride("2026-12-01 08:00");
  Hunt(60, 0);
  EXPECT_TRUE(game->journal.BestBag.Date.empty());
  SetLocalDateTimeOverride("2026-12-02 08:00");
  Hunt(60, 2);
  EXPECT_EQ(game->journal.BestBag.Date, "2026-12-02 08:00");
  SetLocalDateTimeOverride("2026-12-03 08:00");
  Hunt(60, 1, 3);
  Hunt(60, 1, 4);  // two birds in all, of two species: a tie
  EXPECT_EQ(game->journal.BestBag.Date, "2026-12-02 08:00");
  SetLocalDateTimeOverride("2026-12-04 08:00");
  Hunt(60, 3, 9);
  EXPECT_EQ(game->journal.BestBag, game->journal.Hunts.back());
  EXPECT_EQ(BirdsBagged(game->journal.BestBag), 3);
}

// The best bag outlives the history: twenty poorer hunts later it is still
// the best.
TEST_F(JournalTest, TheBestBagIsKeptAfterItLeavesTheHistory) {
  Hunt(60, 5);
  const JournalHunt best = game->journal.BestBag;
  for (int hunt = 0; hunt < kJournalHuntsKept; ++hunt) Hunt(60, 1);
  EXPECT_EQ(game->journal.BestBag, best);
  EXPECT_NE(game->journal.Hunts.front(), best);
}

// A count at the limit stays there, so the file written always reads back.
TEST_F(JournalTest, CountsStopAtTheLimit) {
  game->journal.Guns[3].ShotsFired = kJournalMostCount;
  game->journal.Areas[1].SecondsAfield = kJournalMostCount - 10;
  JournalHuntStarted(*game);
  JournalShotFired(*game);
  game->clock.Advance(100);
  JournalHuntEnded(*game);
  EXPECT_EQ(game->journal.Guns[3].ShotsFired, kJournalMostCount);
  EXPECT_EQ(game->journal.Areas[1].SecondsAfield, kJournalMostCount);
  EXPECT_EQ(game->journal.Hunts.back().ShotsFired, 1);
}

}  // namespace
