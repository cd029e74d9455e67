// The game's bitmap font: white letters with a black outline, 14x14 pixels a
// character, drawn from the stored sheet picAlpha.
#pragma once

#include <cstdint>
#include <string>

struct GameState;
struct Surface;

// Draws `text` with its top-left corner at (x, y) of `surface`. Spaces,
// letters and digits each take 14 pixels; any other character is skipped and
// takes no room. On return x lies just right of the last character.
void DrawText(GameState& game, const std::string& text, int16_t& x, int16_t y, Surface& surface);
