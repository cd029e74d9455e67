// journal.txt's text: the records written as "key = value" lines in sections
// per area, species, gun and dog, the best bag and each hunt of the history,
// and read back strictly enough that a damaged file is never taken for
// records. No file is touched here; state/JournalFile.h reads and writes it.
//
//   # Thistlebrook hunting journal ...     comments start with "#"
//   [area 1]                               areas 1..3
//   hunts = 4
//   seconds afield = 7800
//   [species 0]                            species 0..9
//   coveys flushed = 3 / birds seen = 14 / birds bagged = 5
//   [gun 1]                                guns 1..6
//   shots fired = 12 / birds hit = 5
//   [dog 2]                                dogs 1..4
//   hunts = 4 / coveys found = 6 / coveys pointed = 5
//   [best bag] and [hunt 1] .. [hunt 20]   oldest hunt first
//   date = 2026-12-14 15:30 / area = 1 / dog = 2 / gun = 1 (all four needed)
//   seconds afield = 2520 / shots fired = 7 / coveys found = 2
//   species 0 bagged = 2                   one line per species bagged
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "state/Journal.h"

// The date a hunt gets when the local time gives none of the usual form.
extern const char* const kJournalNoDate;

// Whether `text` has the form of a hunt's date, "2026-12-14 15:30".
bool IsJournalDate(std::string_view text);

// The records kept in the file (not the hunt under way), as the file's text.
std::string FormatJournalText(const Journal& journal);

// The records in a file's text; nothing when the text is damaged: a line
// that is neither blank, a comment, a section nor "key = value"; a section or
// key the journal does not have, or one given twice; a count that is not a
// whole number from 0 to kJournalMostCount; an area, dog, gun or species out
// of range; a date of another form; a hunt without its date, area, dog or
// gun; a hunt numbered beyond 20; a control character anywhere. Blank lines,
// comments, spaces around names and values and Windows line ends are fine.
// An empty text holds no records: a player who empties the file has cleared
// the journal, and nothing in it is lost by reading it as such.
std::optional<Journal> ParseJournalText(std::string_view text);
