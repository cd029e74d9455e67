/*
 * Holds the display names of the ten species, indexed by species number minus one.
 */
#include "state/BirdNames.h"

const std::array<const char*, 10> kSpeciesNames = {
    "Scaled Quail", "Gambels Quail",      "Blue Grouse", "Whitetailed Ptarmigan", "Ruffed Grouse",
    "Chukar",       "Sharptailed Grouse", "Bobwhite",    "Sage Grouse",           "Pheasant",
};
