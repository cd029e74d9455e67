#include "ContentGroups.h"

bool MakeGunSprites(const std::filesystem::path& outputDir) {
  (void)outputDir;
  return true;
}
