// A hunter who walks up to a covey flushes it himself.
#pragma once

struct GameState;

// Looks at the hunter's tile and the eight around it, west column first and
// north first within a column, for a covey with birds. The first one found is
// marked found, its birds get their marker spots, the hunter turns towards it,
// the walk stops where he stands and the flush becomes due.
void HunterSearchForCovey(GameState& game);
