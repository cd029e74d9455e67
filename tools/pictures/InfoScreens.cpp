// Options, bird, help and credits screens and the journal's pages.
#include "InfoScreens.h"

#include "ContentGroups.h"

bool MakeInfoScreens(const std::filesystem::path& outputDir) {
  bool made = MakeOptionsScreen(outputDir);
  made = MakeBirdScreen(outputDir) && made;
  made = MakeHelpPages(outputDir) && made;
  made = MakeCreditsScreen(outputDir) && made;
  made = MakeJournalPages(outputDir) && made;
  return made;
}
