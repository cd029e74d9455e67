// Stand-in names and the bag total for the journal screen until the
// journal's own definitions arrive; dropped when they do.
#include <array>

#include "state/Journal.h"

namespace {

template <size_t N>
const char* NameAt(const std::array<const char*, N>& names, int index) {
  // The size_t conversion happens only after index is known to be non-negative, so a negative
  // number cannot wrap to a huge index and pass the bound.
  return index >= 0 && size_t(index) < N ? names[size_t(index)] : "";
}

}  // namespace

// Sums all ten species slots; with each count capped at kJournalMostCount, the total stays far
// within int64_t.
int64_t BirdsBagged(const JournalHunt& hunt) {
  int64_t total = 0;
  for (int64_t birds : hunt.BirdsBagged) total += birds;
  return total;
}

const char* AreaName(int area) {
  static const std::array<const char*, 3> names = {"Foothills", "Mountains", "Prairie"};
  // Areas, dogs and guns are numbered from 1, so one is taken off here; species are indexed from 0
  // as given.
  return NameAt(names, area - 1);
}

const char* DogName(int dog) {
  static const std::array<const char*, 4> names = {"Pointer", "Setter", "Springer", "Labrador"};
  return NameAt(names, dog - 1);
}

const char* GunName(int gun) {
  static const std::array<const char*, 6> names = {"12 Gauge Pump",  "16 Gauge Semi-Auto",
                                                   "20 Gauge Pump",  "28 Gauge Semi-Auto",
                                                   ".410 Bore Pump", "Side-by-Side Double"};
  return NameAt(names, gun - 1);
}

const char* SpeciesName(int species) {
  static const std::array<const char*, 10> names = {
      "Scaled Quail",  "Gambel's Quail", "Blue Grouse",         "White-tailed Ptarmigan",
      "Ruffed Grouse", "Chukar",         "Sharp-tailed Grouse", "Bobwhite",
      "Sage Grouse",   "Pheasant"};
  return NameAt(names, species);
}
