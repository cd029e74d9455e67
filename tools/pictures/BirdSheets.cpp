#include "ContentGroups.h"

bool MakeBirdSheets(const std::filesystem::path& outputDir) {
  (void)outputDir;
  return true;
}
