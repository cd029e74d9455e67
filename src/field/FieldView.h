// The field view: the ground, the dog, the hunter, the cover and the markers
// of found coveys, composed in picWork and shown on the hunting screen.
#pragma once

struct GameState;

// The layers of a frame while the hunter stands, over the ground: the
// overlay, the dog, the standing hunter, the cover, the found coveys and the
// wind arrow, then the field onto the hunting screen.
void DrawStandingField(GameState& game);

// The layers of a field frame, also drawn by the hunter's walking frames.
// Ground tiles of the 17x17 view.
void DrawFieldGround(GameState& game);
// The diagnostic overlay (dog's line to the hunter, its search area and the
// coveys), drawn only while ShowCoveys is on.
void DrawFieldOverlay(GameState& game);
void DrawFieldDog(GameState& game);
// Cover sprites of the view's cells and of `margin` more rings around it.
void DrawFieldCover(GameState& game, int margin);
// Markers, label and pointer of every found covey; bird markers are drawn for
// Flock entries firstBird to the covey's Count.
void DrawFoundCoveys(GameState& game, int firstBird);
// Copies the visible 480x480 part of picWork, shifted by the scroll offset,
// to the hunting screen.
void ShowFieldOnScreen(GameState& game, int offsetX, int offsetY);
