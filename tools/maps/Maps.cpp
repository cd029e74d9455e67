#include "ContentGroups.h"

bool MakeMaps(const std::filesystem::path& outputDir) {
  (void)outputDir;
  return true;
}
