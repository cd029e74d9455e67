#include "ContentGroups.h"

bool MakeInfoScreens(const std::filesystem::path& outputDir) {
  (void)outputDir;
  return true;
}
