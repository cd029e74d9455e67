// The two pictures built into the program: the sheet of font glyphs, buttons,
// wind arrows and bird icons (picAlpha), and the hunting screen's panel
// background (the stored picture of picPlay).
#pragma once

struct GameState;

void LoadStoredPictures(GameState& game);
