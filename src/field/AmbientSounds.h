// Occasional background sounds of the field while a hunt runs.
#pragma once

struct GameState;

// tmrAmbient's tick: 7 times in 10 one of the three ambient sounds, never
// cutting a sound that plays, then the next interval of 2 to 7 seconds.
void tmrAmbient_Timer(GameState& game);
