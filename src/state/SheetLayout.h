// Where things lie on the game's picture sheets and screens, in pixels: one
// place for the game, the content generator that draws the sheets and the
// tests that check them.
#pragma once

namespace sheet {

// The shown screens and the shooting scene.
constexpr int kSceneWidth = 640;
constexpr int kSceneHeight = 480;

// The field: square tiles, a 17x17-tile off-screen surface, and the 480x480
// part of it the hunting screen shows.
constexpr int kTileSize = 32;
constexpr int kFieldViewTiles = 17;
constexpr int kFieldWorkSize = kFieldViewTiles * kTileSize;  // 544
constexpr int kFieldShownSize = 480;

// An area's tile sheet art/ts0<area>.bmp: the 32x32 ground tiles above, then
// the cover sprites, 96x96 each across the row at y 288, their masks at y 384.
constexpr int kCoverSpriteSize = 96;
constexpr int kCoverImageTop = 288;
constexpr int kCoverMaskTop = 384;

// The hunter-and-dog sheet art/hs0<d>.bmp: the hunter's 50x50 cells (walk
// frame across, facing down) with their masks 400 pixels lower, the dog's
// 48x48 cells from x 400 with their masks 384 pixels lower, and the dog's
// 128x96 status pictures along the row at y 800.
constexpr int kHunterSize = 50;
constexpr int kHunterMaskOffset = 400;
constexpr int kDogSize = 48;
constexpr int kDogSheetLeft = 400;
constexpr int kDogMaskOffset = 384;
constexpr int kStatusPicturesTop = 800;
constexpr int kStatusPictureWidth = 128;
constexpr int kStatusPictureHeight = 96;

// The stored sheet: 50x50 paw buttons, 32x48 bird icons.
constexpr int kPawButtonSize = 50;
constexpr int kBirdIconWidth = 32;
constexpr int kBirdIconHeight = 48;

}  // namespace sheet

// The game's pi: every angle it turns to radians, or back, uses 3.141.
constexpr double kGamePi = 3.141;
