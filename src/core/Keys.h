// The keys that work on every screen.
#pragma once

struct GameState;

void Form_KeyDown(GameState& game, int keyCode);
void Form_KeyPress(GameState& game, int character);

// "Thistlebrook ver. 1.0.0": the text of the version box.
const char* VersionText();
