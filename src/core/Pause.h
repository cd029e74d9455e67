// Pausing the hunt: the P and Pause keys, and the window losing the keyboard.
#pragma once

struct GameState;

// Whether the game can pause where it is: in the field and its map view, in
// the shooting scene and on the gun adjustment screen, where time moves
// things. The menus, the kennel and the game bag wait for the player anyway.
bool CanPause(const GameState& game);

// Stops the game where it is until the player presses a key or clicks: the
// game's clock stands still, a "Paused" notice shows and the pointer is
// free. Does nothing where the game cannot pause, or when already paused.
void PauseGame(GameState& game);
