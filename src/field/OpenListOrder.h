// The order in which the route search takes the entries of its open list.
//
// The list lives in the game state as numbered slots: an entry is added in the
// slot after the last, and the entry taken out is replaced by the list's last
// entry. The search always takes the entry nearest the destination, and of
// equally near entries the one in the lowest slot. Scanning the whole list
// for it costs a pass over up to a thousand entries for every tile the search
// enters, which made a search that floods the area to find nothing slow.
//
// Here the slots are kept in lists by their squared distance, each list in
// slot order, with a bit for each distance that has entries: the nearest
// distance is a find of the first set bit, and its lowest slot heads its
// list. An added entry has the highest slot, so it goes last in its list; the
// entry moved from the last slot into a freed one is put back in slot order
// among the few entries at its distance (tiles on one circle around the
// destination).
#pragma once

#include <array>
#include <cstdint>

#include "state/GameState.h"

class OpenListOrder {
 public:
  // The largest squared distance between two tiles of the search's cost
  // square (0..127 on each axis), the only tiles the search adds.
  static constexpr int32_t kLargestDistance = 2 * 127 * 127;

  // An empty list.
  void Clear();

  // The entry now in `slot`, the list's new last slot, lies `distance` from
  // the destination (0..kLargestDistance).
  void Added(int slot, int32_t distance);

  // Takes the nearest entry out and returns its slot; the entry in the last
  // slot, `lastSlot`, moves into that slot. The list must not be empty.
  int TakeNearest(int lastSlot);

 private:
  static constexpr int kDistances = kLargestDistance + 1;
  static constexpr int kWords = (kDistances + 63) / 64;
  static constexpr int kSummaryWords = (kWords + 63) / 64;
  static constexpr int16_t kNone = -1;

  bool Occupied(int32_t distance) const;
  void StartList(int slot, int32_t distance);
  void MarkEmpty(int32_t distance);
  int32_t NearestDistance() const;
  int TakeFirst(int32_t distance);
  void TakeLast(int slot);
  void Insert(int slot, int32_t distance);

  // A bit for each distance with entries, and one for each word of those
  // bits that is not zero.
  std::array<uint64_t, kWords> occupied_;
  std::array<uint64_t, kSummaryWords> occupiedWords_;
  // The slots at each distance in slot order: first_ heads each list (read
  // only where the distance's bit is set), next_ leads on to kNone, and
  // previous_ leads back, from the first slot to the list's last.
  std::array<int16_t, kDistances> first_;
  std::array<int16_t, kOpenListSize> next_;
  std::array<int16_t, kOpenListSize> previous_;
  std::array<int32_t, kOpenListSize> distance_;
};
