// The hunt's phases (HuntPhase) and the moves between them. Only these
// functions change the phase: the subsystems report what happened (a covey
// that must flush, a scene that has ended) and the hunt loop and the
// dispatcher make the move.
#pragma once

struct GameState;

// Into the field view: a hunt begins or is left, a map view, game bag or due
// flush is closed, a walk is ordered on the map, the flush's bag has been
// shown, the gun adjustment screen has closed.
void MoveToFieldView(GameState& game);

// A covey must flush: the hunter walked up to it, a flushing dog found it, or
// the player called the flush on a pointing dog. The next field frame runs it.
void MoveToFlushDue(GameState& game);

// The flush's shooting scene takes the play surface's clicks and moves.
void MoveToShooting(GameState& game);

// The game bag is shown: after a flush's scene, or from the panel.
void MoveToGameBag(GameState& game);

// The map view is shown, from the panel.
void MoveToMapView(GameState& game);

// The gun adjustment screen, from the options screen.
void MoveToGunAdjustment(GameState& game);
