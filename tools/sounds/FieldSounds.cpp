/*
 * Builds the three field sound sets and reports whether all were written.
 */
#include "ContentGroups.h"
#include "FieldSoundSets.h"

bool MakeFieldSounds(const std::filesystem::path& outputDir) {
  bool made = MakeWalkingLoops(outputDir);
  // The call comes before && made, so an earlier failure never skips this set.
  made = MakeDogWhistles(outputDir) && made;
  made = MakeAmbientSounds(outputDir) && made;
  return made;
}
