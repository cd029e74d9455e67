#include "ContentGroups.h"

bool MakeGunAndKennelScreens(const std::filesystem::path& outputDir) {
  (void)outputDir;
  return true;
}
