// The keys that switch Full Screen Mode from any screen: Alt+Enter and F11.
#pragma once

struct GameState;

// Works the options screen's Full Screen Mode box as a click on it would
// (its tick, the display, a refusal's message and the settings file) when
// the key is Alt+Enter or F11 with no other modifier; returns whether it did.
bool DisplayKeyDown(GameState& game, int keyCode, int shift);
