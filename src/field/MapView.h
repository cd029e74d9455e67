// The map view: the whole hunting area at 4 pixels a cell in place of the
// field, with the hunter, the dog and (on demand) the coveys marked.
#pragma once

struct GameState;

// Draws map frames until the phase leaves the map view. Events are handled
// after every column and every frame; frames come one per clock tick.
void DrawZoomMap(GameState& game);

// Cells 1..128 of a map column, each the top-left 4x4 pixels of its ground
// tile, into picWork.
constexpr int kMapCells = 128;
void DrawZoomMapColumn(GameState& game, int x);

// The rest of a frame once every column is drawn: the coveys' steps and
// rings, the hunter and dog circles, and the copy to the hunting screen.
void FinishZoomMapFrame(GameState& game);

// A whole frame without handling events between columns.
void DrawZoomMapFrame(GameState& game);
