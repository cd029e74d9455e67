// A hunter who walks up to a covey flushes it himself.
#pragma once

struct GameState;

// Looks at the hunter's tile and the eight around it, west column first and
// north first within a column, for a covey with birds. The first one found is
// marked found, its birds get their marker spots, the hunter turns towards it
// and the walk stops where he stands. True when he found one: it must flush.
bool HunterSearchForCovey(GameState& game);
