#include "ContentGroups.h"

bool MakeFieldSounds(const std::filesystem::path& outputDir) {
  (void)outputDir;
  return true;
}
