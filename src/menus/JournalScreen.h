// The hunting journal's screen: the last hunt and the totals written on a
// ledger page, opened with J from the main menu or a help page, turned at
// its corner when it runs to two pages, and left with a click elsewhere, Esc
// or J to the screen it was opened from.
#pragma once

struct GameState;

// Whether J opens the journal now: on the main menu or a help page, never
// during a hunt or the intro.
bool JournalMayOpen(const GameState& game);

// Opens the journal at page 1 over the screen shown now.
void ShowJournal(GameState& game);

// Shows the other page of a two-page journal.
void TurnJournalPage(GameState& game);

// Back to the main menu, or to the help page the journal was opened from.
void LeaveJournal(GameState& game);

// J: opens the journal when it may, and closes it when it shows.
void JournalKeyPressed(GameState& game);
