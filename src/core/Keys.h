// The keys that work on every screen.
#pragma once

struct GameState;

// `shift`: the modifier keys held (kShiftKey, kControlKey, kAltKey).
void Form_KeyDown(GameState& game, int keyCode, int shift = 0);
void Form_KeyPress(GameState& game, int character);

// "Thistlebrook ver. 1.0.0": the text of the version box.
const char* VersionText();
