// Where each picture and sound goes under the output folder.
#pragma once

#include <filesystem>

inline std::filesystem::path ArtFile(const std::filesystem::path& outputDir, const char* name) {
  return outputDir / "art" / name;
}

inline std::filesystem::path AudioFile(const std::filesystem::path& outputDir, const char* name) {
  return outputDir / "audio" / name;
}
