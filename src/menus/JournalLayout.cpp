/*
 * Turns the journal and the kennel into ledger entries and gives each a page, column and row. The
 * last hunt fills page 1's band one row per line. The gun, bird and dog totals form one list,
 * poured in that order through the four columns of kColumns. A heading moves on with its section
 * when too few rows are left.
 */
#include "menus/JournalLayout.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

#include "state/GameState.h"
#include "state/ScreenLayout.h"

namespace {

JournalEntry Heading(std::string text) {
  JournalEntry entry;
  entry.heading = true;
  entry.text = std::move(text);
  return entry;
}

// A line with an optional figure at its right.
JournalEntry Line(std::string text, std::string figure = "", bool faded = false) {
  JournalEntry entry;
  entry.text = std::move(text);
  entry.figure = std::move(figure);
  entry.faded = faded;
  return entry;
}

// Two rows: the line and its detail below it.
JournalEntry Block(std::string text, std::string figure, std::string detail) {
  JournalEntry entry = Line(std::move(text), std::move(figure));
  entry.rows = 2;
  entry.detail = std::move(detail);
  return entry;
}

// Negative counts show as 0.
std::string Count(int64_t value) {
  return std::to_string(std::max<int64_t>(value, 0));
}

// "3 birds", "1 bird".
std::string Counted(int64_t value, const char* one, const char* many) {
  return Count(value) + " " + (value == 1 ? one : many);
}

// `name` must not be null, since its first byte is read; an empty name gives `unknown`.
std::string OrUnknown(const char* name, const char* unknown) {
  return name[0] != '\0' ? name : unknown;
}

// Dates come from the journal file: a damaged one may hold anything, so only
// a date's usual length is shown, cut between whole UTF-8 characters.
std::string ShownDate(const std::string& date) {
  constexpr size_t kLongestDate = 24;
  if (date.size() <= kLongestDate) return date;
  size_t end = kLongestDate;
  while (end > 0 && (static_cast<unsigned char>(date[end]) & 0xC0) == 0x80) --end;
  return date.substr(0, end);
}

// Takes the species with a positive count, in species order, and joins them with commas.
std::string BirdsOfHunt(const JournalHunt& hunt) {
  std::string text;
  for (int species = 0; species < kJournalSpecies; ++species) {
    const int64_t birds = hunt.BirdsBagged[size_t(species)];
    if (birds <= 0) continue;
    if (!text.empty()) text += ", ";
    text += Count(birds) + " " + OrUnknown(SpeciesName(species), "unknown bird");
  }
  return text.empty() ? "No birds bagged" : text;
}

// Only the latest hunt is described. With no hunts, the heading goes out without a date figure.
std::vector<JournalEntry> LastHunt(const GameState& game) {
  const std::vector<JournalHunt>& hunts = game.journal.Hunts;
  std::vector<JournalEntry> band;
  JournalEntry heading = Heading("The Last Hunt");
  if (hunts.empty()) {
    band.push_back(heading);
    band.push_back(Line("No hunts yet: the journal fills in as you hunt."));
    return band;
  }
  const JournalHunt& hunt = hunts.back();
  heading.figure = ShownDate(hunt.Date);
  band.push_back(heading);
  band.push_back(Line(OrUnknown(AreaName(hunt.Area), "An unknown area") + ", with the " +
                      OrUnknown(DogName(hunt.Dog), "dog") + " and the " +
                      OrUnknown(GunName(hunt.Gun), "gun")));
  band.push_back(Line(TimeAfieldText(hunt.SecondsAfield) + " afield, " +
                      Counted(hunt.ShotsFired, "shot", "shots") + ", " +
                      Counted(BirdsBagged(hunt), "bird", "birds") + " bagged"));
  band.push_back(Line(BirdsOfHunt(hunt)));
  return band;
}

// The percent is whole, with halves rounded up: 1 hit in 3 shots gives 203 / 6 = 33. Hits are
// clamped to shots, so the result never passes 100%. Shots must be above 0, which AddGuns ensures.
std::string Accuracy(const GunJournal& gun) {
  const int64_t shots = std::max<int64_t>(gun.ShotsFired, 0);
  const int64_t hits = std::clamp<int64_t>(gun.BirdsHit, 0, shots);
  const int64_t percent = (hits * 200 + shots) / (shots * 2);  // rounded to the nearest
  return std::to_string(percent) + "%  (" + Count(hits) + " of " + Count(shots) + ")";
}

// Every gun gets a line. Guns are numbered from 1 for GunName, while each record sits at gun - 1;
// a gun never fired shows a faded "no shots".
void AddGuns(const GameState& game, std::vector<JournalEntry>& entries) {
  entries.push_back(Heading("Accuracy"));
  for (int gun = 1; gun <= kJournalGuns; ++gun) {
    const GunJournal& record = game.journal.Guns[size_t(gun - 1)];
    const bool fired = record.ShotsFired > 0;
    entries.push_back(Line(GunName(gun), fired ? Accuracy(record) : "no shots", !fired));
  }
}

// Only species with birds bagged get a two-row block, and its species index lets the screen hang
// the bag icon.
void AddBirds(const GameState& game, std::vector<JournalEntry>& entries) {
  entries.push_back(Heading("Birds Bagged"));
  bool any = false;
  for (int species = 0; species < kJournalSpecies; ++species) {
    const SpeciesJournal& record = game.journal.Species[size_t(species)];
    if (record.BirdsBagged <= 0) continue;
    any = true;
    JournalEntry bird = Block(SpeciesName(species), Count(record.BirdsBagged),
                              Count(record.BirdsSeen) + " seen in " +
                                  Counted(record.CoveysFlushed, "covey", "coveys") + " flushed");
    bird.species = species;
    entries.push_back(bird);
  }
  if (!any) entries.push_back(Line("None bagged yet"));
}

// A dog is grown only when all three skills reach kHighestSkill. Otherwise the line either
// promises a step or shows the experience still lacking.
std::string NextStep(const DogRecord& dog) {
  const bool grown =
      dog.Range >= kHighestSkill && dog.MiddleSkill >= kHighestSkill && dog.Speed >= kHighestSkill;
  if (grown) return "Every skill at its best";
  if (dog.Experience >= kExperienceForGrowth) return "A skill step at its next hunt";
  return std::to_string(kExperienceForGrowth - dog.Experience) + " to the next skill step";
}

void AddDogs(const GameState& game, std::vector<JournalEntry>& entries) {
  entries.push_back(Heading("The Kennel"));
  for (int dog = 1; dog <= kJournalDogs; ++dog) {
    const DogRecord& record = game.Kennel[size_t(dog - 1)];
    entries.push_back(
        Block(DogName(dog), std::to_string(record.Experience) + " experience", NextStep(record)));
  }
}

// The columns in the order they fill: page 1's two below the band, then
// page 2's two from the top.
struct Column {
  int page;
  int column;
  int firstRow;
};
constexpr Column kColumns[] = {
    {1, 0, layout::kJournalFirstColumnRow},
    {1, 1, layout::kJournalFirstColumnRow},
    {2, 0, 0},
    {2, 1, 0},
};

// The rows from a heading to the next heading.
int SectionRows(const std::vector<JournalEntry>& entries, size_t heading) {
  int rows = entries[heading].rows;
  for (size_t index = heading + 1; index < entries.size() && !entries[index].heading; ++index)
    rows += entries[index].rows;
  return rows;
}

// A section short enough for one column is kept whole in one; a longer one
// keeps at least its first entry with its heading.
int RowsKeptTogether(const std::vector<JournalEntry>& entries, size_t index) {
  const JournalEntry& entry = entries[index];
  if (!entry.heading) return entry.rows;
  const int section = SectionRows(entries, index);
  if (section <= layout::kJournalRows) return section;
  return entry.rows + (index + 1 < entries.size() ? entries[index + 1].rows : 0);
}

// When the rows an entry needs do not fit below `row`, the next column begins at its first row.
// Once the columns run out, this entry and all later ones are dropped. `pages` records the highest
// page used.
void PlaceColumns(const std::vector<JournalEntry>& entries, JournalLayout& layout) {
  size_t column = 0;
  int row = kColumns[0].firstRow;
  for (size_t index = 0; index < entries.size(); ++index) {
    while (column < std::size(kColumns) &&
           row + RowsKeptTogether(entries, index) > layout::kJournalRows) {
      ++column;
      if (column < std::size(kColumns)) row = kColumns[column].firstRow;
    }
    // Two pages hold more than the journal can list; the guard is for safety.
    if (column >= std::size(kColumns)) return;
    layout.entries.push_back(
        PlacedEntry{entries[index], kColumns[column].page, kColumns[column].column, row});
    layout.pages = std::max(layout.pages, kColumns[column].page);
    row += entries[index].rows;
  }
}

}  // namespace

// Negative seconds count as none, and leftover seconds are dropped. 59 gives "Under a minute";
// 7260 gives 121 minutes, "2 h 01 min".
std::string TimeAfieldText(long long seconds) {
  const long long minutes = std::max(seconds, 0LL) / 60;
  if (minutes < 1) return "Under a minute";
  if (minutes < 60) return std::to_string(minutes) + " min";
  const long long rest = minutes % 60;
  return std::to_string(minutes / 60) + " h " + (rest < 10 ? "0" : "") + std::to_string(rest) +
         " min";
}

// The band's entries take one row each from row 0 of page 1, in column -1. `pages` reaches 2 only
// when PlaceColumns uses page 2's columns.
JournalLayout LayOutJournal(const GameState& game) {
  JournalLayout layout;
  int row = 0;
  for (JournalEntry& entry : LastHunt(game)) {
    layout.entries.push_back(PlacedEntry{std::move(entry), 1, -1, row});
    row += 1;
  }
  std::vector<JournalEntry> totals;
  AddGuns(game, totals);
  AddBirds(game, totals);
  AddDogs(game, totals);
  PlaceColumns(totals, layout);
  return layout;
}
