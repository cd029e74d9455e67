/*
 * Builds test journals with every field set and each one different, and prints journals for gtest
 * failure messages. SampleHunt derives all of a hunt's fields from one seed. BusyJournal fills the
 * area, species, gun and dog totals from one running counter, then appends seeded hunts and a best
 * bag. The PrintTo overloads show a journal as its formatted file text plus the state fields that
 * text leaves out.
 */
#include "support/JournalRecords.h"

#include <cstdio>
#include <string>

#include "state/JournalText.h"

JournalHunt SampleHunt(int seed) {
  JournalHunt hunt;
  char date[32];
  // Seed 1, for example, gives "2026-02-02 01:07".
  std::snprintf(date, sizeof date, "2026-%02d-%02d %02d:%02d", seed % 12 + 1, seed % 28 + 1,
                seed % 24, (seed * 7) % 60);
  hunt.Date = date;
  // The choices count from 1, so seed % count + 1 keeps each within 1..count.
  hunt.Area = seed % kJournalAreas + 1;
  hunt.Dog = seed % kJournalDogs + 1;
  hunt.Gun = seed % kJournalGuns + 1;
  hunt.SecondsAfield = 600 + 37 * seed;
  hunt.ShotsFired = 3 + seed % 9;
  hunt.CoveysFound = seed % 4;
  hunt.BirdsBagged[size_t(seed % kJournalSpecies)] = 1 + seed % 3;
  // Odd seeds bag one bird of this second species and even seeds none.
  hunt.BirdsBagged[size_t((seed + 3) % kJournalSpecies)] = seed % 2;
  return hunt;
}

Journal BusyJournal(int hunts) {
  Journal journal;
  // Each field takes the next counter value, so no two counts match; area seconds are 1000 times
  // theirs, so the first area gets 1 hunt and 2000 seconds.
  int64_t next = 1;
  for (AreaJournal& area : journal.Areas) {
    area.Hunts = next++;
    area.SecondsAfield = 1000 * next++;
  }
  for (SpeciesJournal& species : journal.Species) {
    species.CoveysFlushed = next++;
    species.BirdsSeen = next++;
    species.BirdsBagged = next++;
  }
  for (GunJournal& gun : journal.Guns) {
    gun.ShotsFired = next++;
    gun.BirdsHit = next++;
  }
  for (DogJournal& dog : journal.Dogs) {
    dog.Hunts = next++;
    dog.CoveysFound = next++;
    dog.CoveysPointed = next++;
  }
  // Seeds start at 1, so the first hunt is SampleHunt(1).
  for (int hunt = 0; hunt < hunts; ++hunt) journal.Hunts.push_back(SampleHunt(hunt + 1));
  // Its seed, hunts + 5, is 15 for a ten-hunt history.
  journal.BestBag = SampleHunt(hunts + 5);
  return journal;
}

void PrintTo(const Journal& journal, std::ostream* out) {
  *out << "\n" << FormatJournalText(journal);
  *out << "(hunt open: " << journal.HuntOpen << ", started at " << journal.HuntStartedAt
       << ", writable: " << journal.FileWritable
       << ", failure told: " << journal.SaveFailureReported << ", under way: ";
  PrintTo(journal.Current, out);
  *out << ")\n";
}

void PrintTo(const JournalHunt& hunt, std::ostream* out) {
  *out << "{" << hunt.Date << " area " << hunt.Area << " dog " << hunt.Dog << " gun " << hunt.Gun
       << ", " << hunt.SecondsAfield << " s, " << hunt.ShotsFired << " shots, " << hunt.CoveysFound
       << " coveys found, bagged";
  for (int64_t bagged : hunt.BirdsBagged) *out << " " << bagged;
  *out << "}";
}
