/*
 * Builds the --journal report from a Journal. One helper per group turns the area, species, gun
 * and dog arrays into lines, skipping entries with nothing recorded, and PutGroup appends each
 * group under its heading. JournalReportText orders the groups and adds the best bag only when it
 * has a date. It lists the kept hunts newest first by walking the history backward, then drops the
 * final blank line. Hunt lines reuse HuntSummaryText from the counting code.
 */
#include "state/JournalReport.h"

#include <algorithm>
#include <vector>

namespace {

// Unlike the counting side's Counted, zero is written as a number with the plural, giving "0
// birds"; only a count of exactly 1 takes the singular.
std::string Counted(int64_t count, const std::string& one, const std::string& many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// "2 h 10 min", "3 h", "35 min": to the nearest minute, at least one.
std::string AfieldText(int64_t seconds) {
  // Example: 7790 seconds round to (7790 + 30) / 60 = 130 minutes, giving "2 h 10 min"; 3600 gives
  // "1 h"; 0 still gives "1 min".
  const int64_t minutes = std::max<int64_t>(1, (seconds + 30) / 60);
  const int64_t hours = minutes / 60;
  const std::string rest = std::to_string(minutes % 60) + " min";
  if (hours == 0) return rest;
  return std::to_string(hours) + " h" + (minutes % 60 == 0 ? "" : " " + rest);
}

// Birds hit per shot, in whole percent, halves rounded up.
std::string Accuracy(const GunJournal& gun) {
  // Adding ShotsFired before dividing by twice it rounds halves up: 1 hit in 8 shots is 208 / 16 =
  // 13%. ShotsFired is nonzero here because GunLines skips guns never fired.
  return std::to_string((200 * gun.BirdsHit + gun.ShotsFired) / (2 * gun.ShotsFired)) + "%";
}

// A heading and its lines, or "none yet" under it.
void PutGroup(std::string& text, const char* heading, const std::vector<std::string>& lines) {
  text.append(heading).append("\n");
  if (lines.empty()) text.append("  none yet\n");
  for (const std::string& line : lines) text.append("  ").append(line).append("\n");
  // Every group ends with a blank line; JournalReportText removes only the very last one.
  text.append("\n");
}

std::vector<std::string> AreaLines(const Journal& journal) {
  std::vector<std::string> lines;
  for (int area = 1; area <= kJournalAreas; ++area) {
    const AreaJournal& entry = journal.Areas[size_t(area - 1)];
    if (entry.Hunts == 0) continue;
    lines.push_back(std::string(AreaName(area)) + ": " + Counted(entry.Hunts, "hunt", "hunts") +
                    ", " + AfieldText(entry.SecondsAfield) + " afield");
  }
  return lines;
}

std::vector<std::string> SpeciesLines(const Journal& journal) {
  std::vector<std::string> lines;
  for (int species = 0; species < kJournalSpecies; ++species) {
    const SpeciesJournal& entry = journal.Species[size_t(species)];
    // A species is listed once a covey has flushed or a bird has been bagged; birds seen alone do
    // not list it.
    if (entry.CoveysFlushed == 0 && entry.BirdsBagged == 0) continue;
    lines.push_back(std::string(SpeciesName(species)) + ": " +
                    Counted(entry.CoveysFlushed, "covey", "coveys") + " flushed, " +
                    Counted(entry.BirdsSeen, "bird", "birds") + " seen, " +
                    std::to_string(entry.BirdsBagged) + " bagged");
  }
  return lines;
}

std::vector<std::string> GunLines(const Journal& journal) {
  std::vector<std::string> lines;
  for (int gun = 1; gun <= kJournalGuns; ++gun) {
    const GunJournal& entry = journal.Guns[size_t(gun - 1)];
    if (entry.ShotsFired == 0) continue;
    lines.push_back(std::string(GunName(gun)) + ": " + Counted(entry.ShotsFired, "shot", "shots") +
                    ", " + Counted(entry.BirdsHit, "bird", "birds") + " hit, " + Accuracy(entry) +
                    " accuracy");
  }
  return lines;
}

std::vector<std::string> DogLines(const Journal& journal) {
  std::vector<std::string> lines;
  for (int dog = 1; dog <= kJournalDogs; ++dog) {
    const DogJournal& entry = journal.Dogs[size_t(dog - 1)];
    if (entry.Hunts == 0) continue;
    std::string line = std::string(DogName(dog)) + ": " + Counted(entry.Hunts, "hunt", "hunts") +
                       ", " + Counted(entry.CoveysFound, "covey", "coveys") + " found";
    // Pointed coveys are mentioned only when there is at least one.
    if (entry.CoveysPointed != 0) line += ", " + std::to_string(entry.CoveysPointed) + " pointed";
    lines.push_back(line);
  }
  return lines;
}

// Two lines: the date and summary, then the gun and the bag by species.
std::string HuntLines(const JournalHunt& hunt) {
  std::string bag;
  for (int species = 0; species < kJournalSpecies; ++species) {
    const int64_t bagged = hunt.BirdsBagged[size_t(species)];
    if (bagged == 0) continue;
    // The first nonzero bag is joined with a colon and later ones with commas, e.g. ": 2 Bobwhite,
    // 1 Pheasant"; with an empty bag the gun line ends at the gun's name.
    bag += (bag.empty() ? ": " : ", ") + std::to_string(bagged) + " " + SpeciesName(species);
  }
  return hunt.Date + "  " + HuntSummaryText(hunt) + "\n    with the " + GunName(hunt.Gun) + bag;
}

bool AnyHunt(const Journal& journal) {
  // The report counts as empty only when no area has a hunt and the history is empty.
  return std::any_of(journal.Areas.begin(), journal.Areas.end(),
                     [](const AreaJournal& area) { return area.Hunts != 0; }) ||
         !journal.Hunts.empty();
}

}  // namespace

std::string JournalReportText(const Journal& journal) {
  if (!AnyHunt(journal)) return "No hunts recorded yet.\n";
  std::string text;
  PutGroup(text, "Areas", AreaLines(journal));
  PutGroup(text, "Birds", SpeciesLines(journal));
  PutGroup(text, "Guns", GunLines(journal));
  PutGroup(text, "Dogs", DogLines(journal));
  // An empty Date marks that there is no best bag.
  if (!journal.BestBag.Date.empty()) PutGroup(text, "Best bag", {HuntLines(journal.BestBag)});
  std::vector<std::string> hunts;
  // History is kept oldest first, so reverse iterators list the newest first.
  for (auto hunt = journal.Hunts.rbegin(); hunt != journal.Hunts.rend(); ++hunt) {
    hunts.push_back(HuntLines(*hunt));
  }
  // Put even when empty, so once any hunt is recorded the report ends with this group, reading
  // "none yet" if the history is empty.
  PutGroup(text, "Last hunts, newest first", hunts);
  text.pop_back();  // no blank line after the last group
  return text;
}
