// The first-person scene that follows a flush.
#pragma once

#include <cstdint>

struct GameState;
struct Surface;

// Frames a second the scene's loops are paced at: their velocities are per
// thirtieth of a second and their pan is per frame.
constexpr double kSceneFramesPerSecond = 30;

// Runs the whole scene for the found covey and returns when it is over.
void DrawShootingScreen(GameState& game);

// Draws one frame of the scene from its state and shows it: the landscape
// window, the birds on a sheet scaled to `birdSize` (moving them on and
// counting those that leave into `birdsGone`), the feathers, a pending shot's
// test and the gun.
void ComposeSceneFrame(GameState& game, int16_t birdSize, int& birdsGone);

// The scene's opening: a rectangle grows from the middle of `onto`, showing
// `from` (640x480) in 121 steps. The gun adjustment screen opens the same way.
void OpeningWipe(Surface& onto, const Surface& from);

// The end of a scene frame: handles the waiting events and sleeps, still
// handling events, until the next thirtieth of a second of the clock.
void PaceSceneFrame(GameState& game);
