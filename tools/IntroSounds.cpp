/*
 * Makes no intro sounds: MakeIntroSounds ignores the folder and reports success.
 */
#include "ContentGroups.h"
bool MakeIntroSounds(const std::filesystem::path&) { return true; }
