// Journals for the tests: one with every count set and each different, and
// printing that shows a journal as its file's text when a comparison fails.
#pragma once

#include <ostream>

#include "state/Journal.h"

// A hunt of the history: date, choices and counts all drawn from `seed`.
JournalHunt SampleHunt(int seed);

// Every count of every section set, each different, `hunts` hunts in the
// history and the best bag one of them.
Journal BusyJournal(int hunts = kJournalHuntsKept);

void PrintTo(const Journal& journal, std::ostream* out);
void PrintTo(const JournalHunt& hunt, std::ostream* out);
