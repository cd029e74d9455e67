// journal.txt's text: what the game writes, that it reads back exactly, what
// a person editing the file may do, and the damage that must never be taken
// for records.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "state/JournalFile.h"
#include "state/JournalText.h"
#include "support/JournalRecords.h"

namespace {

// A small journal, and its text as the game writes it.
Journal SmallJournal() {
  // The aggregate values follow field order, as the expected text shows: area 1 has 2 hunts and
  // 3000 seconds, species 1 has 1 covey flushed, 4 birds seen and 2 bagged, gun 3 has 5 shots and
  // 2 hits, and dog 2 has 2 hunts, 1 covey found and 1 pointed.
  Journal journal;
  journal.Areas[0] = {2, 3000};
  journal.Species[1] = {1, 4, 2};
  journal.Guns[2] = {5, 2};
  journal.Dogs[1] = {2, 1, 1};
  JournalHunt hunt;
  hunt.Date = "2026-12-14 15:30";
  hunt.Area = 1;
  hunt.Dog = 2;
  hunt.Gun = 3;
  hunt.SecondsAfield = 2520;
  hunt.ShotsFired = 5;
  hunt.CoveysFound = 1;
  hunt.BirdsBagged[1] = 2;
  // The best bag is the first hunt itself, so [best bag] and [hunt 1] are written with the same
  // keys.
  journal.BestBag = hunt;
  journal.Hunts.push_back(hunt);
  // The second hunt keeps area, dog and gun and zeroes the rest; its empty bag writes no species
  // line, while a zero shots fired or coveys found is still written.
  hunt.Date = "2026-12-15 08:05";
  hunt.SecondsAfield = 480;
  hunt.ShotsFired = 0;
  hunt.CoveysFound = 0;
  hunt.BirdsBagged[1] = 0;
  journal.Hunts.push_back(hunt);
  return journal;
}

// The fixed head of the file: the header comments, then every area, species, gun and dog section,
// each with all its keys written even at zero, and each after a comment naming it.
std::string SectionsOfSmallJournal() {
  std::string text =
      "# Thistlebrook hunting journal: the records of every hunt, kept by the game.\n"
      "# One \"key = value\" a line. A line the game cannot read has the whole file\n"
      "# set aside as journal.txt.bad and the journal started anew.\n"
      "\n"
      "# Foothills\n[area 1]\nhunts = 2\nseconds afield = 3000\n"
      "\n"
      "# Mountains\n[area 2]\nhunts = 0\nseconds afield = 0\n"
      "\n"
      "# Prairie\n[area 3]\nhunts = 0\nseconds afield = 0\n";
  const char* species[] = {
      "Scaled Quail", "Gambels Quail",      "Blue Grouse", "Whitetailed Ptarmigan", "Ruffed Grouse",
      "Chukar",       "Sharptailed Grouse", "Bobwhite",    "Sage Grouse",           "Pheasant"};
  // Species sections are numbered from 0, while areas, guns and dogs start at 1; only species 1
  // holds counts here.
  for (int n = 0; n < 10; ++n) {
    text += "\n# " + std::string(species[n]) + "\n[species " + std::to_string(n) + "]\n" +
            (n == 1 ? "coveys flushed = 1\nbirds seen = 4\nbirds bagged = 2\n"
                    : "coveys flushed = 0\nbirds seen = 0\nbirds bagged = 0\n");
  }
  const char* guns[] = {"12 Gauge Pump",      "16 Gauge Semi-Auto", "20 Gauge Pump",
                        "28 Gauge Semi-Auto", ".410 Bore Pump",     "Side-by-Side Double"};
  for (int n = 1; n <= 6; ++n) {
    text += "\n# " + std::string(guns[n - 1]) + "\n[gun " + std::to_string(n) + "]\n" +
            (n == 3 ? "shots fired = 5\nbirds hit = 2\n" : "shots fired = 0\nbirds hit = 0\n");
  }
  const char* dogs[] = {"Pointer", "Setter", "Springer", "Labrador"};
  for (int n = 1; n <= 4; ++n) {
    text += "\n# " + std::string(dogs[n - 1]) + "\n[dog " + std::to_string(n) + "]\n" +
            (n == 2 ? "hunts = 2\ncoveys found = 1\ncoveys pointed = 1\n"
                    : "hunts = 0\ncoveys found = 0\ncoveys pointed = 0\n");
  }
  return text;
}

TEST(JournalTextTest, TheGameWritesOneKeyAndValueALineInNamedSections) {
  const std::string expected =
      SectionsOfSmallJournal() +
      "\n"
      "# The best bag: Foothills, 42 min: 2 birds in 5 shots, 1 covey found by the Setter\n"
      "[best bag]\n"
      "date = 2026-12-14 15:30\narea = 1\ndog = 2\ngun = 3\nseconds afield = 2520\n"
      "shots fired = 5\ncoveys found = 1\nspecies 1 bagged = 2\n"
      "\n"
      "# Foothills, 42 min: 2 birds in 5 shots, 1 covey found by the Setter\n"
      "[hunt 1]\n"
      "date = 2026-12-14 15:30\narea = 1\ndog = 2\ngun = 3\nseconds afield = 2520\n"
      "shots fired = 5\ncoveys found = 1\nspecies 1 bagged = 2\n"
      "\n"
      "# Foothills, 8 min: no shots fired, no coveys found by the Setter\n"
      "[hunt 2]\n"
      "date = 2026-12-15 08:05\narea = 1\ndog = 2\ngun = 3\nseconds afield = 480\n"
      "shots fired = 0\ncoveys found = 0\n";
  // The whole text is compared exactly, so any change to order, spacing or comment wording in the
  // writer fails here.
  EXPECT_EQ(FormatJournalText(SmallJournal()), expected);
}

TEST(JournalTextTest, WhatTheGameWritesReadsBackExactly) {
  // Each journal, from the empty one to the busy ones of the support file, must survive format,
  // parse and format again unchanged.
  for (const Journal& journal : {Journal{}, SmallJournal(), BusyJournal(1), BusyJournal()}) {
    const std::string text = FormatJournalText(journal);
    const std::optional<Journal> read = ParseJournalText(text);
    ASSERT_TRUE(read) << text;
    EXPECT_EQ(*read, journal);
    // A second formatting of the parsed journal must give the same text, so reading normalizes
    // nothing.
    EXPECT_EQ(FormatJournalText(*read), text);
  }
}

// The records kept in the file are the records, not the hunt under way or
// what the game knows about the file this run.
TEST(JournalTextTest, OnlyTheRecordsAreWritten) {
  Journal journal = SmallJournal();
  const std::string text = FormatJournalText(journal);
  // Each field set from here on is run state, and none of them may change the text.
  journal.HuntOpen = true;
  journal.HuntStartedAt = 99;
  journal.Current = SampleHunt(3);
  journal.FileWritable = true;
  journal.SaveFailureReported = true;
  EXPECT_EQ(FormatJournalText(journal), text);
}

// Every count at the limit, twenty hunts with every species bagged: the file
// stays far below the size at which it counts as damaged, and reads back.
TEST(JournalTextTest, TheLargestJournalFitsTheFileAndReadsBack) {
  Journal journal = BusyJournal();
  for (AreaJournal& area : journal.Areas) area = {kJournalMostCount, kJournalMostCount};
  for (SpeciesJournal& species : journal.Species) {
    species = {kJournalMostCount, kJournalMostCount, kJournalMostCount};
  }
  for (GunJournal& gun : journal.Guns) gun = {kJournalMostCount, kJournalMostCount};
  for (DogJournal& dog : journal.Dogs) {
    dog = {kJournalMostCount, kJournalMostCount, kJournalMostCount};
  }
  // Only the best bag and the first hunt are pushed to the limit; with every species filled, each
  // writes ten bagged lines, the longest a hunt can have.
  for (JournalHunt* hunt : {&journal.BestBag, &journal.Hunts.front()}) {
    hunt->SecondsAfield = hunt->ShotsFired = hunt->CoveysFound = kJournalMostCount;
    hunt->BirdsBagged.fill(kJournalMostCount);
  }
  const std::string text = FormatJournalText(journal);
  // Staying below an eighth of kJournalMostBytes keeps the largest possible journal far from the
  // size the reader refuses.
  EXPECT_LT(text.size(), kJournalMostBytes / 8);
  const std::optional<Journal> read = ParseJournalText(text);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, journal);
}

// What cannot be read back is never written: counts outside what reading
// takes, hunts beyond twenty (the oldest go) and hunts whose date or choices
// the file cannot hold.
TEST(JournalTextTest, TheTextWrittenAlwaysReadsBack) {
  // Each change below is one that reading would refuse: a negative count, a count one over the
  // limit, an extra hunt at the front, an undated hunt and a hunt with gun 0.
  Journal journal = BusyJournal();
  journal.Areas[0].Hunts = -4;
  journal.Guns[5].ShotsFired = kJournalMostCount + 1;
  journal.Hunts.insert(journal.Hunts.begin(), SampleHunt(40));
  JournalHunt undated = SampleHunt(41);
  undated.Date = "";
  JournalHunt noGun = SampleHunt(42);
  noGun.Gun = 0;
  journal.Hunts.insert(journal.Hunts.begin() + 5, undated);
  journal.Hunts.insert(journal.Hunts.begin() + 9, noGun);

  const std::optional<Journal> read = ParseJournalText(FormatJournalText(journal));
  ASSERT_TRUE(read);
  // The writer clamps instead of refusing: -4 is written as 0, and kJournalMostCount + 1 as
  // kJournalMostCount.
  EXPECT_EQ(read->Areas[0].Hunts, 0);
  EXPECT_EQ(read->Guns[5].ShotsFired, kJournalMostCount);
  // The result equals BusyJournal's own hunts, so the three added hunts are all left out of the
  // text.
  EXPECT_EQ(read->Hunts, BusyJournal().Hunts);
}

// A person may edit the file: blank lines, comments, spaces and tabs around
// names and values, Windows line ends, a byte-order mark, sections in any
// order, leading zeros, hunts numbered with gaps (read in their order), and
// sections or keys left out (counted as 0).
TEST(JournalTextTest, AHandEditedFileIsRead) {
  // One file with every tolerated form: a byte-order mark, CRLF and bare LF ends, padded brackets,
  // tabs, a leading-zero value, keys in any order, and hunts numbered 9 then 3.
  const std::string text =
      "\xEF\xBB\xBF# my journal\r\n"
      "\r\n"
      "  [ dog 4 ]  \r\n"
      "\thunts\t=\t007\r\n"
      "   # a comment inside a section\n"
      "[hunt 9]\n"
      "date = 2026-01-02 03:04\n"
      "gun=6\n"
      "dog =4\n"
      "area= 3\n"
      "species 9 bagged = 2\n"
      "[hunt 3]\n"
      "area = 2\ndog = 1\ngun = 1\ndate = 2025-11-30 23:59\n"
      "[area 2]\n"
      "seconds afield = 1000000000000\n"
      "\n";
  const std::optional<Journal> read = ParseJournalText(text);
  ASSERT_TRUE(read);
  Journal expected;
  // 007 is read as 7: leading zeros are accepted in values.
  expected.Dogs[3].Hunts = 7;
  // 1000000000000 is taken as is; 1000000000001 is refused as damage in the cases below, so this
  // value is kJournalMostCount itself and reading does not clamp.
  expected.Areas[1].SecondsAfield = kJournalMostCount;
  JournalHunt older;
  older.Date = "2025-11-30 23:59";
  older.Area = 2;
  older.Dog = 1;
  older.Gun = 1;
  JournalHunt newer;
  newer.Date = "2026-01-02 03:04";
  newer.Area = 3;
  newer.Dog = 4;
  newer.Gun = 6;
  newer.BirdsBagged[9] = 2;
  // [hunt 3] comes first although it is written after [hunt 9]: hunts are ordered by number, not
  // by their place in the file.
  expected.Hunts = {older, newer};
  EXPECT_EQ(*read, expected);
}

// An empty file is an empty journal, not a damaged one: the game never
// writes one (its saves are whole or not at all), so it is the player who
// emptied the file to clear the journal, and nothing in it can be lost.
TEST(JournalTextTest, AnEmptyOrBlankFileHoldsNoRecords) {
  // A byte-order mark alone also counts as blank.
  for (const char* text : {"", "\n\n", "   \r\n\t\n", "# only a comment\n", "\xEF\xBB\xBF"}) {
    const std::optional<Journal> read = ParseJournalText(text);
    ASSERT_TRUE(read) << text;
    EXPECT_EQ(*read, Journal{});
  }
}

// `name` labels the test instance, through PrintTo and the name generator; `text` is the whole
// file given to the parser.
struct DamageCase {
  const char* name;
  std::string text;
};

void PrintTo(const DamageCase& scenario, std::ostream* out) {
  *out << scenario.name;
}

// A good file with `line` added to the end of the section named.
std::string With(const std::string& section, const std::string& line) {
  // A valid [area 1] section comes first, so the only fault in each case is the section or line it
  // adds.
  return "# Thistlebrook\n[area 1]\nhunts = 1\n[" + section + "]\n" + line + "\n";
}

// A hunt with every required key, so only the added line decides; adding a key already present,
// such as area, makes a duplicate.
std::string HuntWith(const std::string& line) {
  return "[hunt 1]\ndate = 2026-12-14 15:30\narea = 1\ndog = 1\ngun = 1\n" + line + "\n";
}

class JournalDamageTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(JournalDamageTest, IsNeverTakenForRecords) {
  // Damage must give no journal at all, never a partial one.
  EXPECT_FALSE(ParseJournalText(GetParam().text)) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    JournalTexts, JournalDamageTest,
    ::testing::Values(
        DamageCase{"LineWithoutEquals", With("area 2", "hunts 4")},
        DamageCase{"ValueBeforeAnySection", "hunts = 1\n[area 1]\n"},
        DamageCase{"UnknownSection", With("cat 1", "hunts = 1")},
        DamageCase{"SectionWithoutNumber", With("area", "hunts = 1")},
        DamageCase{"SectionNotClosed", "[area 1\nhunts = 1\n"},
        DamageCase{"SectionNumberDoublySpaced", With("area  2", "hunts = 1")},
        DamageCase{"AreaFour", With("area 4", "hunts = 1")},
        DamageCase{"AreaZero", With("area 0", "hunts = 1")},
        DamageCase{"SpeciesTen", With("species 10", "birds seen = 1")},
        DamageCase{"GunSeven", With("gun 7", "shots fired = 1")},
        DamageCase{"DogFive", With("dog 5", "hunts = 1")},
        DamageCase{"HuntTwentyOne", With("hunt 21", "date = 2026-12-14 15:30")},
        DamageCase{"HuntZero", With("hunt 0", "date = 2026-12-14 15:30")},
        DamageCase{"BestBagMisspelt", With("best bags", "area = 1")},
        DamageCase{"UnknownKey", With("area 2", "birds = 1")},
        DamageCase{"KeyOfAnotherSection", With("dog 1", "birds hit = 1")},
        DamageCase{"EmptyKey", With("area 2", "= 1")},
        DamageCase{"SectionTwice", "[area 1]\nhunts = 1\n[area 1]\nseconds afield = 3\n"},
        DamageCase{"SectionTwiceWrittenDifferently", "[area 1]\nhunts = 1\n[area 01]\n"},
        DamageCase{"KeyTwice", With("gun 2", "shots fired = 1\nshots fired = 1")},
        DamageCase{"Negative", With("area 2", "hunts = -1")},
        DamageCase{"PlusSign", With("area 2", "hunts = +1")},
        DamageCase{"Fraction", With("area 2", "hunts = 1.5")},
        DamageCase{"TwoNumbers", With("area 2", "hunts = 4 4")},
        DamageCase{"NoValue", With("area 2", "hunts =")},
        DamageCase{"Hexadecimal", With("area 2", "hunts = 0x10")},
        DamageCase{"Exponent", With("area 2", "hunts = 1e3")},
        DamageCase{"Words", With("area 2", "hunts = four")},
        DamageCase{"OverTheLimit", With("area 2", "hunts = 1000000000001")},
        DamageCase{"Huge", With("area 2", "hunts = 99999999999999999999999")},
        DamageCase{"HuntWithoutDate", "[hunt 1]\narea = 1\ndog = 1\ngun = 1\n"},
        DamageCase{"HuntWithoutArea", "[hunt 1]\ndate = 2026-12-14 15:30\ndog = 1\ngun = 1\n"},
        DamageCase{"HuntWithoutDog", "[hunt 1]\ndate = 2026-12-14 15:30\narea = 1\ngun = 1\n"},
        DamageCase{"HuntWithoutGun", "[hunt 1]\ndate = 2026-12-14 15:30\narea = 1\ndog = 1\n"},
        DamageCase{"BestBagWithoutGun", "[best bag]\ndate = 2026-12-14 15:30\narea = 1\ndog = 1\n"},
        DamageCase{"HuntInAreaFour", "[hunt 1]\ndate = 2026-12-14 15:30\narea = 4\ndog = 1\n"
                                      "gun = 1\n"},
        DamageCase{"HuntKeyTwice", HuntWith("area = 2")},
        DamageCase{"HuntWithGunSeven", "[hunt 1]\ndate = 2026-12-14 15:30\narea = 1\ndog = 1\n"
                                        "gun = 7\n"},
        DamageCase{"HuntWithDogZero", "[hunt 1]\ndate = 2026-12-14 15:30\narea = 1\ndog = 0\n"
                                       "gun = 1\n"},
        DamageCase{"DateWithoutTime", "[hunt 1]\ndate = 2026-12-14\narea = 1\ndog = 1\ngun = 1\n"},
        DamageCase{"DateWithSeconds",
                   "[hunt 1]\ndate = 2026-12-14 15:30:00\narea = 1\ndog = 1\ngun = 1\n"},
        DamageCase{"DateInWords", "[hunt 1]\ndate = yesterday\narea = 1\ndog = 1\ngun = 1\n"},
        DamageCase{"BagOfSpeciesTen", HuntWith("species 10 bagged = 1")},
        DamageCase{"BagOfNoSpecies", HuntWith("species bagged = 1")},
        DamageCase{"UnknownHuntKey", HuntWith("weather = 1")},
        DamageCase{"NulByte", With("area 2", std::string("hunts = 1\0", 10))},
        DamageCase{"ControlCharacter", With("area 2", "hunts = \x01")},
        DamageCase{"CarriageReturnInsideALine", With("area 2", "hunts = 1\rseconds afield = 2")},
        DamageCase{"MoreThanTwentyHunts",
                   [] {
                     // Twenty-one hunts, each valid alone: the fault is only that there are more
                     // than twenty.
                     std::string text;
                     for (int hunt = 1; hunt <= 21; ++hunt) {
                       text += "[hunt " + std::to_string(hunt) +
                               "]\ndate = 2026-12-14 15:30\narea = 1\ndog = 1\ngun = 1\n";
                     }
                     return text;
                   }()},
        DamageCase{"Binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)}),
    [](const auto& info) { return std::string(info.param.name); });

// A date is accepted only in one fixed-width form or as kJournalNoDate; padding, another
// separator, a shifted dash or a letter in a number fails.
TEST(JournalTextTest, DatesHaveOneForm) {
  EXPECT_TRUE(IsJournalDate("2026-12-14 15:30"));
  EXPECT_TRUE(IsJournalDate(kJournalNoDate));
  for (const char* date :
       {"", "2026-12-14", "2026-12-14 15:30 ", " 2026-12-14 15:30", "2026/12/14 15:30",
        "2026-12-14T15:30", "20261-2-14 15:30", "2026-12-14 1a:30"}) {
    EXPECT_FALSE(IsJournalDate(date)) << date;
  }
}

}  // namespace
