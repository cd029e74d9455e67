// One entry per group of pictures and sounds. Each writes its files under
// the output folder (art/ and audio/ must exist) and returns false if any
// file could not be written.
#pragma once

#include <filesystem>

bool MakeLogos(const std::filesystem::path& outputDir);
// icons/hicolor/<n>x<n>/apps/: the application icon for the desktop's menus;
// art/icon.bmp: the same for the game's window.
bool MakeAppIcon(const std::filesystem::path& outputDir);
bool MakeMainMenu(const std::filesystem::path& outputDir);
bool MakeIntroSounds(const std::filesystem::path& outputDir);

// Options, bird, help and credits screens and the journal's pages.
bool MakeInfoScreens(const std::filesystem::path& outputDir);
// Gun screens, the safety page and the kennel screens.
bool MakeGunAndKennelScreens(const std::filesystem::path& outputDir);
// The three areas' tile sheets.
bool MakeTileSheets(const std::filesystem::path& outputDir);
// The hunter-and-dog sprite sheets with the dogs' status pictures.
bool MakeHunterSheets(const std::filesystem::path& outputDir);
// The two pictures stored in the program: the sprite and font sheet and the
// hunting screen's panel (written under stored/, then built into the game).
bool MakeStoredPictures(const std::filesystem::path& outputDir);
// The three areas' map files.
bool MakeMaps(const std::filesystem::path& outputDir);

// The ten species' flying bird sheets.
bool MakeBirdSheets(const std::filesystem::path& outputDir);
// The shooting scene's landscapes of the three areas and the practice range.
bool MakeLandscapes(const std::filesystem::path& outputDir);
// The six guns seen from the shooter's shoulder.
bool MakeGunSprites(const std::filesystem::path& outputDir);
// Footsteps, dog commands and ambient sounds of the field.
bool MakeFieldSounds(const std::filesystem::path& outputDir);
// Flushes, shots and empty-gun clicks.
bool MakeShootingSounds(const std::filesystem::path& outputDir);
