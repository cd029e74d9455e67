#include "state/Journal.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/Platform.h"
#include "state/BirdNames.h"
#include "state/GameState.h"
#include "state/JournalFile.h"
#include "state/JournalText.h"

namespace {

constexpr std::array<const char*, kJournalAreas> kAreaNames = {"Foothills", "Mountains", "Prairie"};
// The kennel's breeds, as the player calls them in the field.
constexpr std::array<const char*, kJournalDogs> kDogNames = {"Pointer", "Setter", "Springer",
                                                             "Labrador"};
constexpr std::array<const char*, kJournalGuns> kGunNames = {
    "12 Gauge Pump",      "16 Gauge Semi-Auto", "20 Gauge Pump",
    "28 Gauge Semi-Auto", ".410 Bore Pump",     "Side-by-Side Double"};

// Numbered from 1 (areas, dogs, guns) or 0 (species).
template <size_t N>
const char* NameIn(const std::array<const char*, N>& names, int number, int first) {
  const int index = number - first;
  return index >= 0 && index < int(N) ? names[size_t(index)] : "";
}

// The entry of number n, numbered from `first`; nothing out of range.
template <typename Entry, size_t N>
Entry* EntryIn(std::array<Entry, N>& entries, int number, int first) {
  const int index = number - first;
  return index >= 0 && index < int(N) ? &entries[size_t(index)] : nullptr;
}

// Counts stop at the journal's limit, so a saved file always reads back.
void Count(int64_t& counter, int64_t amount = 1) {
  if (amount <= 0) return;
  counter = std::min(kJournalMostCount, counter + std::min(amount, kJournalMostCount));
}

std::string Counted(int64_t count, const char* one, const char* many, const char* none) {
  if (count == 0) return none;
  if (count == 1) return std::string("1 ") + one;
  return std::to_string(count) + " " + many;
}

// The seconds since the hunt began, whole, on the game's clock (which stands
// still while the game is paused).
int64_t SecondsSince(const GameState& game, double start) {
  const double seconds =
      std::clamp(double(game.clock.Timer()) - start, 0.0, double(kJournalMostCount));
  return int64_t(std::llround(seconds));
}

void AddToHistory(Journal& journal, const JournalHunt& hunt) {
  journal.Hunts.push_back(hunt);
  const size_t kept = size_t(kJournalHuntsKept);
  if (journal.Hunts.size() > kept) {
    journal.Hunts.erase(journal.Hunts.begin(),
                        journal.Hunts.begin() + std::ptrdiff_t(journal.Hunts.size() - kept));
  }
}

// The most birds wins; on a tie the older hunt keeps its place, and a hunt
// without a bird is no best bag at all.
void UpdateBestBag(Journal& journal, const JournalHunt& hunt) {
  const int64_t best = journal.BestBag.Date.empty() ? 0 : BirdsBagged(journal.BestBag);
  if (BirdsBagged(hunt) > best) journal.BestBag = hunt;
}

// "42 min": to the nearest minute, and never less than one.
std::string MinutesText(int64_t seconds) {
  return std::to_string(std::max<int64_t>(1, (seconds + 30) / 60)) + " min";
}

}  // namespace

int64_t BirdsBagged(const JournalHunt& hunt) {
  return std::accumulate(hunt.BirdsBagged.begin(), hunt.BirdsBagged.end(), int64_t{0});
}

const char* AreaName(int area) {
  return NameIn(kAreaNames, area, 1);
}

const char* DogName(int dog) {
  return NameIn(kDogNames, dog, 1);
}

const char* GunName(int gun) {
  return NameIn(kGunNames, gun, 1);
}

const char* SpeciesName(int species) {
  return NameIn(kSpeciesNames, species, 0);
}

std::string HuntSummaryText(const JournalHunt& hunt) {
  std::string text =
      std::string(AreaName(hunt.Area)) + ", " + MinutesText(hunt.SecondsAfield) + ": ";
  if (hunt.ShotsFired == 0) {
    text += "no shots fired";
  } else {
    text += Counted(BirdsBagged(hunt), "bird", "birds", "no birds") + " in " +
            Counted(hunt.ShotsFired, "shot", "shots", "no shots");
  }
  return text + ", " + Counted(hunt.CoveysFound, "covey", "coveys", "no coveys") +
         " found by the " + DogName(hunt.Dog);
}

void JournalHuntStarted(GameState& game) {
  Journal& journal = game.journal;
  // The hunt loop refuses a hunt without a dog and a gun; a choice out of
  // range could only come from damage, and such a hunt is not recorded.
  if (journal.HuntOpen || *AreaName(game.HuntArea) == '\0' || *DogName(game.DogChoice) == '\0' ||
      *GunName(game.GunChoice) == '\0') {
    return;
  }
  JournalHunt& hunt = journal.Current;
  hunt = JournalHunt{};
  const std::string date = LocalDateTimeText();
  hunt.Date = IsJournalDate(date) ? date : kJournalNoDate;
  hunt.Area = game.HuntArea;
  hunt.Dog = game.DogChoice;
  hunt.Gun = game.GunChoice;
  journal.HuntStartedAt = game.clock.Timer();
  journal.HuntOpen = true;
  if (AreaJournal* area = EntryIn(journal.Areas, hunt.Area, 1)) Count(area->Hunts);
  if (DogJournal* dog = EntryIn(journal.Dogs, hunt.Dog, 1)) Count(dog->Hunts);
}

void JournalHuntEnded(GameState& game) {
  Journal& journal = game.journal;
  if (!journal.HuntOpen) return;
  JournalHunt& hunt = journal.Current;
  const int64_t seconds = SecondsSince(game, journal.HuntStartedAt);
  Count(hunt.SecondsAfield, seconds);
  if (AreaJournal* area = EntryIn(journal.Areas, hunt.Area, 1)) Count(area->SecondsAfield, seconds);
  AddToHistory(journal, hunt);
  UpdateBestBag(journal, hunt);
  journal.HuntOpen = false;
  hunt = JournalHunt{};
  SaveJournal(game);
}

void JournalShotFired(GameState& game) {
  Journal& journal = game.journal;
  if (!journal.HuntOpen) return;
  Count(journal.Current.ShotsFired);
  if (GunJournal* gun = EntryIn(journal.Guns, journal.Current.Gun, 1)) Count(gun->ShotsFired);
}

void JournalBirdHit(GameState& game, int species) {
  Journal& journal = game.journal;
  if (!journal.HuntOpen) return;
  if (GunJournal* gun = EntryIn(journal.Guns, journal.Current.Gun, 1)) Count(gun->BirdsHit);
  if (SpeciesJournal* kind = EntryIn(journal.Species, species, 0)) {
    Count(kind->BirdsBagged);
    Count(journal.Current.BirdsBagged[size_t(species)]);
  }
}

void JournalCoveyFlushed(GameState& game, int species, int birds) {
  Journal& journal = game.journal;
  if (!journal.HuntOpen) return;
  if (SpeciesJournal* kind = EntryIn(journal.Species, species, 0)) {
    Count(kind->CoveysFlushed);
    Count(kind->BirdsSeen, birds);
  }
}

void JournalCoveyFound(GameState& game) {
  Journal& journal = game.journal;
  if (!journal.HuntOpen) return;
  Count(journal.Current.CoveysFound);
  if (DogJournal* dog = EntryIn(journal.Dogs, journal.Current.Dog, 1)) Count(dog->CoveysFound);
}

void JournalCoveyPointed(GameState& game) {
  Journal& journal = game.journal;
  if (!journal.HuntOpen) return;
  if (DogJournal* dog = EntryIn(journal.Dogs, journal.Current.Dog, 1)) Count(dog->CoveysPointed);
}
