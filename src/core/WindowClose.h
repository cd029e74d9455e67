// The window asked to close from outside the game's own screens.
#pragma once

struct GameState;

// The window's close button, the desktop's "close", SIGTERM or the window
// destroyed under the game: the game ends as if the player had left by the
// menus. A hunt under way ends as Exit ends it, the kennel is saved with it
// counted, and the exit sequence runs. The program ends after it.
void WindowCloseRequested(GameState& game);
