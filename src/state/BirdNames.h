// The ten species' names, as the game bag, the journal and its report letter
// them.
#pragma once

#include <array>

// Species s (1..10, as coveys and birds number them) at index s - 1.
extern const std::array<const char*, 10> kSpeciesNames;
