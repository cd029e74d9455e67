// Contact sheets: every family of pictures the generator made, laid out small
// in one PNG each, so the whole art can be reviewed at a glance.
#pragma once

#include <filesystem>

bool WritePreviews(const std::filesystem::path& outputDir, const std::filesystem::path& previewDir);
// The field views: each area's ground, figures and cover laid from its map as
// the game lays them, into one PNG at `target`.
bool WriteFieldPreviews(const std::filesystem::path& outputDir,
                        const std::filesystem::path& target);
