// Sends each event of the window to the game's handler for its control.
#pragma once

#include "platform/Platform.h"

struct GameState;

void DispatchEvent(GameState& game, const ControlEvent& event);
