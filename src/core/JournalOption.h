// --journal: the hunting journal printed as text, read without the game.
#pragma once

// Prints where the journal is kept and its records on stdout and returns 0
// (a missing journal is one with no hunts yet). A damaged journal, or no
// folder for the player's files at all, is reported on stderr with 1; the
// file is only read, never moved or written.
int PrintJournal();
