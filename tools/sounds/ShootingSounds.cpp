#include "ContentGroups.h"

bool MakeShootingSounds(const std::filesystem::path& outputDir) {
  (void)outputDir;
  return true;
}
