#include "ContentGroups.h"

bool MakeLandscapes(const std::filesystem::path& outputDir) {
  (void)outputDir;
  return true;
}
