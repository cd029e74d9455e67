// The five paw buttons of the hunting panel: Stay, Hunt, Come, Heel, Flush.
#pragma once

struct GameState;

constexpr int kPawStay = 0;
constexpr int kPawHunt = 1;
constexpr int kPawCome = 2;
constexpr int kPawHeel = 3;
constexpr int kPawFlush = 4;

void lblDogCommand_MouseDown(GameState& game, int index);

// Draws all five buttons dark.
void ClearPawButtons(GameState& game);

// Draws one button lit, as when it has just been pressed.
void DrawPawButtonLit(GameState& game, int index);
