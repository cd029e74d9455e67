#include "ContentGroups.h"

bool MakeTileSheets(const std::filesystem::path& outputDir) {
  (void)outputDir;
  return true;
}
