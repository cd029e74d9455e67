#include "field/OpenListOrder.h"

#include <bit>

void OpenListOrder::Clear() {
  occupied_.fill(0);
  occupiedWords_.fill(0);
}

bool OpenListOrder::Occupied(int32_t distance) const {
  return (occupied_[size_t(distance) / 64] & (uint64_t{1} << (distance % 64))) != 0;
}

void OpenListOrder::StartList(int slot, int32_t distance) {
  const size_t word = size_t(distance) / 64;
  occupied_[word] |= uint64_t{1} << (distance % 64);
  occupiedWords_[word / 64] |= uint64_t{1} << (word % 64);
  first_[size_t(distance)] = int16_t(slot);
  next_[size_t(slot)] = kNone;
  previous_[size_t(slot)] = int16_t(slot);
}

void OpenListOrder::MarkEmpty(int32_t distance) {
  const size_t word = size_t(distance) / 64;
  occupied_[word] &= ~(uint64_t{1} << (distance % 64));
  if (occupied_[word] == 0) occupiedWords_[word / 64] &= ~(uint64_t{1} << (word % 64));
}

void OpenListOrder::Added(int slot, int32_t distance) {
  distance_[size_t(slot)] = distance;
  if (!Occupied(distance)) {
    StartList(slot, distance);
    return;
  }
  // The newest slot is the highest, so it goes last at its distance.
  const int16_t first = first_[size_t(distance)];
  const int16_t last = previous_[size_t(first)];
  next_[size_t(last)] = int16_t(slot);
  next_[size_t(slot)] = kNone;
  previous_[size_t(slot)] = last;
  previous_[size_t(first)] = int16_t(slot);
}

int32_t OpenListOrder::NearestDistance() const {
  size_t summary = 0;
  while (occupiedWords_[summary] == 0) ++summary;
  const size_t word = summary * 64 + size_t(std::countr_zero(occupiedWords_[summary]));
  return int32_t(word * 64) + std::countr_zero(occupied_[word]);
}

// Takes out the lowest slot at a distance.
int OpenListOrder::TakeFirst(int32_t distance) {
  const int16_t first = first_[size_t(distance)];
  const int16_t second = next_[size_t(first)];
  if (second == kNone) {
    MarkEmpty(distance);
  } else {
    first_[size_t(distance)] = second;
    previous_[size_t(second)] = previous_[size_t(first)];
  }
  return first;
}

// Takes out the highest slot of the whole list, which is last at its
// distance.
void OpenListOrder::TakeLast(int slot) {
  const int32_t distance = distance_[size_t(slot)];
  const int16_t first = first_[size_t(distance)];
  if (first == slot) {
    MarkEmpty(distance);
    return;
  }
  const int16_t before = previous_[size_t(slot)];
  next_[size_t(before)] = kNone;
  previous_[size_t(first)] = before;
}

// Puts a slot into its distance's list in slot order.
void OpenListOrder::Insert(int slot, int32_t distance) {
  distance_[size_t(slot)] = distance;
  if (!Occupied(distance)) {
    StartList(slot, distance);
    return;
  }
  const int16_t first = first_[size_t(distance)];
  if (slot < first) {
    next_[size_t(slot)] = first;
    previous_[size_t(slot)] = previous_[size_t(first)];
    previous_[size_t(first)] = int16_t(slot);
    first_[size_t(distance)] = int16_t(slot);
    return;
  }
  int16_t before = first;
  while (next_[size_t(before)] != kNone && next_[size_t(before)] < slot) {
    before = next_[size_t(before)];
  }
  const int16_t after = next_[size_t(before)];
  next_[size_t(slot)] = after;
  previous_[size_t(slot)] = before;
  next_[size_t(before)] = int16_t(slot);
  previous_[size_t(after != kNone ? after : first)] = int16_t(slot);
}

int OpenListOrder::TakeNearest(int lastSlot) {
  const int nearest = TakeFirst(NearestDistance());
  if (lastSlot != nearest) {
    // The last slot's entry moves to the freed slot, which may put it
    // earlier among the slots at its distance.
    const int32_t distance = distance_[size_t(lastSlot)];
    TakeLast(lastSlot);
    Insert(nearest, distance);
  }
  return nearest;
}
