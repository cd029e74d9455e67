#include "ContentGroups.h"

bool MakeHunterSheets(const std::filesystem::path& outputDir) {
  (void)outputDir;
  return true;
}
