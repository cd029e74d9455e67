// What the journal screen writes and where: the journal and the kennel
// turned into entries (a heading, a gun's accuracy, a species' bag, a dog's
// experience), laid row by row on the ledger's page 1 band and columns and,
// when they run out, on page 2.
#pragma once

#include <string>
#include <vector>

struct GameState;

struct JournalEntry {
  int rows = 1;  // rows of the ledger it takes: 1, or 2 for a bird or a dog
  bool heading = false;
  std::string text;    // at the left of its first row
  std::string figure;  // right-aligned on its first row
  std::string detail;  // the second row, faded
  bool faded = false;  // the figure tells of an absence ("no shots")
  int species = -1;    // a bird's bag icon hangs at the left, 0..9
};

// Where an entry lies: page 1 or 2; column -1 for page 1's band across the
// page, else 0 (left) or 1 (right); its first row.
struct PlacedEntry {
  JournalEntry entry;
  int page = 1;
  int column = -1;
  int row = 0;
};

struct JournalLayout {
  std::vector<PlacedEntry> entries;
  int pages = 1;
};

// The last hunt in the band, then the accuracy of every gun, the birds
// bagged of each species that has any, and every dog's experience.
JournalLayout LayOutJournal(const GameState& game);

// "42 min", "1 h 05 min".
std::string TimeAfieldText(long long seconds);
