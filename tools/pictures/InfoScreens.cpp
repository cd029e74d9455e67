// Options, bird, help and credits screens.
#include "InfoScreens.h"

#include "ContentGroups.h"

bool MakeInfoScreens(const std::filesystem::path& outputDir) {
  bool made = MakeOptionsScreen(outputDir);
  made = MakeBirdScreen(outputDir) && made;
  made = MakeHelpPages(outputDir) && made;
  made = MakeCreditsScreen(outputDir) && made;
  return made;
}
