// The menu screens that only show and tell: options, the bird plate, the
// help pages, the credits and the hunting journal's pages. Each maker writes its pictures under
// art/.
#pragma once

#include <filesystem>

bool MakeOptionsScreen(const std::filesystem::path& outputDir);
bool MakeBirdScreen(const std::filesystem::path& outputDir);
bool MakeHelpPages(const std::filesystem::path& outputDir);
bool MakeCreditsScreen(const std::filesystem::path& outputDir);
bool MakeJournalPages(const std::filesystem::path& outputDir);
