// The hunter's walk along the marked route, one animated tile step at a time.
// The hunt loop's walk (core/HuntFrames) takes the steps and handles events
// between them.
#pragma once

struct GameState;

// What a step came to: whether there was a marked tile to step to, and
// whether the dog or the hunter found a covey on the way that must flush.
struct StepTaken {
  bool stepped = false;
  bool flushNow = false;
};

// Takes the first marked neighbour, column by column from the west, each
// column from the north, as one animated step; the mark is used up. The
// hunter stops where he stands when he walks up to a covey.
StepTaken TakeNextStep(GameState& game);

// True when the hunter stands on his goal.
bool OnGoal(const GameState& game);

// Plays the stop sound, which ends the walking sound, and ends the walk.
void EndWalk(GameState& game);

// One tile step towards HunterNextX/HunterNextY in 16 frames of 2 pixels,
// scrolling the view with the hunter and giving the dog its turn each frame;
// afterwards the hunter stands on the new tile. True when the dog found a
// covey that must flush.
bool AnimatePlayer(GameState& game);
