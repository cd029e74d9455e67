// A field of rings that fills the route search's open list, for the tests of
// the search.
#pragma once

struct GameState;

constexpr int kRingsCentre = 64;

// Rings of corridor around the centre, the outermost on the band of
// distances [outermost, outermost + 1), then every fourth band inward. Each
// ring has a band of open ground on its outer side that leads nowhere and two
// bands of wall on its inner side, with one passage inward, alternately on the
// west and the east. The middle is an open room. Heading inward, the search
// leaves the ground outside each ring in its open list, as every later tile
// is nearer the centre: from the outermost ring's east end to the centre, the
// list holds out with rings from 24 and overflows with rings from 60.
// Only the square 0..127 is laid.
void LayRings(GameState& game, int outermost);
