/*
 * Registers the game's controls in the window's lists and changes their state, marking a repaint
 * (and, for surfaces that really move or change visibility, a layout change) for the next
 * presentation to pick up. The lists hold pointers, so each control must stay alive while it is
 * listed. Timers get their next due time from the clock in use when they are enabled or given a
 * new interval. The pointer shape of each surface is kept in a side list of surface and pointer
 * pairs.
 */
#include <algorithm>

#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "platform/WindowInternal.h"

namespace {

void NeedRepaint() {
  Internals().repaintNeeded = true;
}

void StartTimer(PeriodicTimer& timer) {
  timer.nextDue = ClockInUse().Seconds() + timer.intervalMilliseconds / 1000.0;
}

}  // namespace

void AddSurface(Surface& surface) {
  Internals().surfaces.push_back(&surface);
}
void AddHotspot(Hotspot& hotspot) {
  Internals().hotspots.push_back(&hotspot);
}
void AddCheckBox(CheckBox& checkBox) {
  Internals().checkBoxes.push_back(&checkBox);
}
void AddShape(Shape& shape) {
  Internals().shapes.push_back(&shape);
}
void AddTimer(PeriodicTimer& timer) {
  Internals().timers.push_back(&timer);
}

void SetEnabled(Hotspot& hotspot, bool enabled) {
  hotspot.enabled = enabled;
  NeedRepaint();
}

void SetVisible(Hotspot& hotspot, bool visible) {
  hotspot.visible = visible;
  NeedRepaint();
}

void SetVisible(CheckBox& checkBox, bool visible) {
  checkBox.visible = visible;
  NeedRepaint();
}

void SetValue(CheckBox& checkBox, int value) {
  checkBox.value = value;
  NeedRepaint();
}

void SetVisible(Shape& shape, bool visible) {
  shape.visible = visible;
  NeedRepaint();
}

void MoveShape(Shape& shape, int left, int top) {
  shape.rect.left = left;
  shape.rect.top = top;
  NeedRepaint();
}

void SetVisible(Surface& surface, bool visible) {
  // Only a real change marks the layout; setting the same visibility still asks for a repaint.
  if (surface.visible != visible) Internals().layoutChanged = true;
  surface.visible = visible;
  NeedRepaint();
}

void MoveSurface(Surface& surface, int left, int top) {
  if (surface.left != left || surface.top != top) Internals().layoutChanged = true;
  surface.left = left;
  surface.top = top;
  NeedRepaint();
}

void SetSurfacePointer(Surface& surface, Pointer pointer) {
  auto& pointers = Internals().surfacePointers;
  // One entry per surface: a second call replaces the pointer rather than adding a pair.
  auto found = std::find_if(pointers.begin(), pointers.end(),
                            [&](const auto& entry) { return entry.first == &surface; });
  if (found != pointers.end()) {
    found->second = pointer;
  } else {
    pointers.emplace_back(&surface, pointer);
  }
}

Pointer SurfacePointer(const Surface* surface) {
  for (const auto& [owner, pointer] : Internals().surfacePointers) {
    if (owner == surface) return pointer;
  }
  return Pointer::Arrow;
}

void SetCaption(Hotspot& hotspot, const std::string& caption) {
  hotspot.caption = caption;
  NeedRepaint();
}

void SetWidth(Hotspot& hotspot, int width) {
  hotspot.rect.width = width;
  NeedRepaint();
}

void SetEnabled(PeriodicTimer& timer, bool enabled) {
  // Only a switch from disabled to enabled restarts the count, so enabling a running timer again
  // does not push its next tick back.
  if (enabled && !timer.enabled) StartTimer(timer);
  timer.enabled = enabled;
}

void SetInterval(PeriodicTimer& timer, int milliseconds) {
  timer.intervalMilliseconds = milliseconds;
  // An enabled timer counts its new interval from now; a disabled one gets its due time when it is
  // enabled.
  if (timer.enabled) StartTimer(timer);
}

int HotspotCount() {
  return int(Internals().hotspots.size());
}

Hotspot& HotspotAt(int position) {
  // at() throws std::out_of_range for a position outside the list.
  return *Internals().hotspots.at(position);
}

void RemoveAllControls() {
  WindowInternals& window = Internals();
  window.surfaces.clear();
  window.hotspots.clear();
  window.checkBoxes.clear();
  window.shapes.clear();
  window.timers.clear();
  window.surfacePointers.clear();
  // Capture, hover and held buttons are cleared with the lists so that none of them refers to a
  // control that is gone.
  window.captured = {};
  window.hovered = {};
  window.tooltipShown = false;
  window.buttonsDown = 0;
}
