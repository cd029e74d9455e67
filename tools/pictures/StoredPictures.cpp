#include "ContentGroups.h"

bool MakeStoredPictures(const std::filesystem::path& outputDir) {
  (void)outputDir;
  return true;
}
