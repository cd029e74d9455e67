// The five paw buttons of the hunting panel: Stay, Hunt, Come, Heel, Flush.
#pragma once

struct GameState;

constexpr int kPawStay = 0;
constexpr int kPawHunt = 1;
constexpr int kPawCome = 2;
constexpr int kPawHeel = 3;
constexpr int kPawFlush = 4;

// What a command came to: refused silently (no call, no lit button), obeyed,
// or obeyed by a pointing dog whose covey must now flush.
enum class CommandOutcome { Refused, Obeyed, FlushCalled };

// A paw button pressed: the dog takes the command if it fits its state, the
// call sounds and the button lights. The dispatcher calls the flush when the
// outcome says so.
CommandOutcome lblDogCommand_MouseDown(GameState& game, int index);

// Draws all five buttons dark.
void ClearPawButtons(GameState& game);

// Draws one button lit, as when it has just been pressed.
void DrawPawButtonLit(GameState& game, int index);
