// The hunting journal: what the player has done over every hunt, kept in
// journal.txt beside kennel.dat. The records are counted as play happens,
// by the procedures below, and read by the journal screen, the summary the
// main menu shows after a hunt and the --journal report.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct GameState;

constexpr int kJournalAreas = 3;     // hunting areas 1..3
constexpr int kJournalSpecies = 10;  // species 0..9, as in the game bag
constexpr int kJournalGuns = 6;      // guns 1..6
constexpr int kJournalDogs = 4;      // dogs 1..4
constexpr int kJournalHuntsKept = 20;
// Every count stops here rather than grow further: far beyond anything a
// player can reach, and small enough that no sum of counts overflows. The
// file's reading takes a larger number as a sign of damage.
constexpr int64_t kJournalMostCount = 1'000'000'000'000;

struct AreaJournal {
  int64_t Hunts = 0;
  int64_t SecondsAfield = 0;
  bool operator==(const AreaJournal&) const = default;
};

struct SpeciesJournal {
  int64_t CoveysFlushed = 0;
  int64_t BirdsSeen = 0;  // birds that flew in the shooting scene
  int64_t BirdsBagged = 0;
  bool operator==(const SpeciesJournal&) const = default;
};

struct GunJournal {
  int64_t ShotsFired = 0;
  int64_t BirdsHit = 0;
  bool operator==(const GunJournal&) const = default;
};

struct DogJournal {
  int64_t Hunts = 0;
  int64_t CoveysFound = 0;
  int64_t CoveysPointed = 0;
  bool operator==(const DogJournal&) const = default;
};

// One hunt, from its start to its end (Exit or the window closed).
struct JournalHunt {
  std::string Date;  // local time at the start, "2026-12-14 15:30"
  int Area = 0;      // 1..3
  int Dog = 0;       // 1..4
  int Gun = 0;       // 1..6
  int64_t SecondsAfield = 0;
  int64_t ShotsFired = 0;
  int64_t CoveysFound = 0;
  std::array<int64_t, kJournalSpecies> BirdsBagged{};  // species n at [n]
  bool operator==(const JournalHunt&) const = default;
};

struct Journal {
  std::array<AreaJournal, kJournalAreas> Areas{};         // area n at [n - 1]
  std::array<SpeciesJournal, kJournalSpecies> Species{};  // species n at [n]
  std::array<GunJournal, kJournalGuns> Guns{};            // gun n at [n - 1]
  std::array<DogJournal, kJournalDogs> Dogs{};            // dog n at [n - 1]
  // The hunt with the most birds bagged; Date empty while there is none.
  JournalHunt BestBag;
  // The last hunts, oldest first, at most kJournalHuntsKept.
  std::vector<JournalHunt> Hunts;

  // Not kept in the file: the hunt under way, counted while HuntOpen.
  bool HuntOpen = false;
  double HuntStartedAt = 0;  // game clock at the start; pauses stop it
  JournalHunt Current;
  // Set at start-up once journal.txt has been read, found missing or set
  // aside: only then may a save replace it. A damaged file that could not be
  // set aside is never written over, so the player's records stay on disk.
  bool FileWritable = false;
  // The player has been told a save failed: play goes on, and once is enough.
  bool SaveFailureReported = false;

  bool operator==(const Journal&) const = default;
};

// The total of a hunt's bag over every species.
int64_t BirdsBagged(const JournalHunt& hunt);

// Names as the game's screens letter them, for the journal screen, the
// after-hunt summary and the report; "" for a number out of range.
const char* AreaName(int area);        // "Foothills", "Mountains", "Prairie"
const char* DogName(int dog);          // "Pointer", "Setter", "Springer", "Labrador"
const char* GunName(int gun);          // "12 Gauge Pump" ... "Side-by-Side Double"
const char* SpeciesName(int species);  // species 0..9, as the journal numbers them

// "Foothills, 42 min: 3 birds in 7 shots, 2 coveys found by the Setter".
std::string HuntSummaryText(const JournalHunt& hunt);

// Counting, called as play happens; each does nothing unless a hunt is open.
// Started by the hunt loop once the area is ready, ended when the hunt's loop
// returns or the window closes during a hunt: the hunt joins the history and
// the best bag and the journal is saved.
void JournalHuntStarted(GameState& game);
void JournalHuntEnded(GameState& game);
// Species are numbered as the journal keeps them, 0..9: a bird's or covey's
// species (1..10) less one. One out of range counts nowhere.
void JournalShotFired(GameState& game);                             // the gun fires
void JournalBirdHit(GameState& game, int species);                  // a bird falls
void JournalCoveyFlushed(GameState& game, int species, int birds);  // a flock flies
void JournalCoveyFound(GameState& game);                            // the dog finds a covey
void JournalCoveyPointed(GameState& game);                          // the dog points it
