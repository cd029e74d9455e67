// One entry per group of pictures and sounds. Each writes its files under
// the output folder (art/ and audio/ must exist) and returns false if any
// file could not be written.
#pragma once

#include <filesystem>

bool MakeLogos(const std::filesystem::path& outputDir);
bool MakeMainMenu(const std::filesystem::path& outputDir);
bool MakeIntroSounds(const std::filesystem::path& outputDir);
