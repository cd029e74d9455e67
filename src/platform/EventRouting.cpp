// Finds the control under the pointer and sends it the mouse's events, with
// the capture a pressed button gives, clicks, tooltips and pointer images.
#include <SDL.h>

#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "platform/WindowInternal.h"

namespace {

// Seconds the pointer must rest on one target that has a tooltip before UpdateTooltip shows it.
constexpr double kTooltipDelaySeconds = 0.5;

// Screen coordinates to the surface's own pixels: screen (150, 90) on a surface at left 100, top
// 40 gives (50, 50).
Point SurfacePoint(const Surface& surface, Point screen) {
  return Point{screen.x - surface.left, screen.y - surface.top};
}

// Walks the surfaces from last to first, so a later surface lying over an earlier one wins; a
// surface counts only when both shown and visible, and null means the point is over none.
Surface* SurfaceAt(Point screen) {
  const auto& surfaces = Internals().surfaces;
  for (auto it = surfaces.rbegin(); it != surfaces.rend(); ++it) {
    Surface* surface = *it;
    if (!surface->shown || !surface->visible) continue;
    if (PointInRect(Rect{surface->left, surface->top, surface->width, surface->height}, screen)) {
      return surface;
    }
  }
  return nullptr;
}

// Disabled or hidden controls let the mouse through to their surface; later
// controls lie over earlier ones.
MouseTarget TargetAt(Point screen) {
  // A target with only its surface set stands for the surface itself; check boxes are searched
  // before hotspots, so a check box wins where both cover the point.
  MouseTarget target;
  target.surface = SurfaceAt(screen);
  if (!target.surface) return target;
  const Point local = SurfacePoint(*target.surface, screen);
  const WindowInternals& window = Internals();
  for (auto it = window.checkBoxes.rbegin(); it != window.checkBoxes.rend(); ++it) {
    CheckBox* checkBox = *it;
    // The parent test keeps controls of other surfaces out even when their rectangle holds the
    // same local point.
    if (checkBox->parent == target.surface && checkBox->enabled && checkBox->visible &&
        PointInRect(checkBox->rect, local)) {
      target.checkBox = checkBox;
      return target;
    }
  }
  for (auto it = window.hotspots.rbegin(); it != window.hotspots.rend(); ++it) {
    Hotspot* hotspot = *it;
    if (hotspot->parent == target.surface && hotspot->enabled && hotspot->visible &&
        PointInRect(hotspot->rect, local)) {
      target.hotspot = hotspot;
      return target;
    }
  }
  return target;
}

// Modifier bits come from the keyboard state when the event is built; x and y are relative to the
// hotspot or check box, e.g. screen (150, 90), surface at (100, 40) and hotspot at (20, 10) give
// (30, 40); with no surface they stay screen pixels and control keeps its default.
ControlEvent EventFor(const MouseTarget& target, EventKind kind, Point screen, int button) {
  ControlEvent event;
  event.kind = kind;
  event.button = button;
  event.shift = 0;
  const SDL_Keymod modifiers = SDL_GetModState();
  if (modifiers & KMOD_SHIFT) event.shift |= kShiftKey;
  if (modifiers & KMOD_CTRL) event.shift |= kControlKey;
  if (modifiers & KMOD_ALT) event.shift |= kAltKey;
  Point local = target.surface ? SurfacePoint(*target.surface, screen) : screen;
  if (target.hotspot) {
    event.control = target.hotspot->control;
    event.index = target.hotspot->index;
    local = Point{local.x - target.hotspot->rect.left, local.y - target.hotspot->rect.top};
  } else if (target.checkBox) {
    event.control = target.checkBox->control;
    local = Point{local.x - target.checkBox->rect.left, local.y - target.checkBox->rect.top};
  } else if (target.surface) {
    event.control = target.surface->control;
  }
  event.x = float(local.x);
  event.y = float(local.y);
  return event;
}

Pointer PointerFor(const MouseTarget& target) {
  if (target.hotspot) return target.hotspot->pointer;
  if (target.checkBox) return target.checkBox->pointer;
  return SurfacePointer(target.surface);
}

// Only a change of target restarts the tooltip delay; a tooltip already shown is dropped and a
// repaint asked for so it is erased.
void Hover(const MouseTarget& target) {
  WindowInternals& window = Internals();
  if (target == window.hovered) return;
  if (window.tooltipShown) window.repaintNeeded = true;
  window.hovered = target;
  window.hoverSince = ClockInUse().Seconds();
  window.tooltipShown = false;
}

// Only hotspots and check boxes carry tooltips, and empty text means none.
bool HasTooltip(const MouseTarget& target) {
  if (target.hotspot) return !target.hotspot->tooltip.empty();
  if (target.checkBox) return !target.checkBox->tooltip.empty();
  return false;
}

void ClickCheckBox(CheckBox& checkBox) {
  // Any nonzero value becomes 0, and 0 becomes 1.
  checkBox.value = checkBox.value ? 0 : 1;
  Internals().repaintNeeded = true;
}

}  // namespace

void ShowPointerImage(Pointer pointer) {
  WindowInternals& window = Internals();
  // The SDL call is skipped when the image is unchanged; with no cursor loaded for the image, the
  // shown cursor stays while the image is still recorded as current.
  if (window.currentPointer == pointer) return;
  window.currentPointer = pointer;
  if (SDL_Cursor* cursor = window.cursors[size_t(pointer)]) SDL_SetCursor(cursor);
}

void RoutePointerMove(Point screen) {
  WindowInternals& window = Internals();
  window.pointer = ConfinedPointer(screen);
  // While buttons are held over a captured control, moves go only to it, with no hover or pointer
  // change, and the event's button carries the mask of every held button.
  if (window.buttonsDown && window.captured.surface) {
    Dispatch(EventFor(window.captured, EventKind::MouseMove, window.pointer, window.buttonsDown));
    return;
  }
  const MouseTarget target = TargetAt(window.pointer);
  Hover(target);
  ShowPointerImage(PointerFor(target));
  // Moves over no surface are not dispatched.
  if (target.surface) {
    Dispatch(EventFor(target, EventKind::MouseMove, window.pointer, window.buttonsDown));
  }
}

void RouteButton(Point screen, int button, bool down) {
  WindowInternals& window = Internals();
  window.pointer = ConfinedPointer(screen);
  // Any press or release hides the tooltip and restarts the delay, so it returns only after the
  // pointer rests again.
  if (window.tooltipShown) window.repaintNeeded = true;
  window.tooltipShown = false;
  window.hoverSince = ClockInUse().Seconds();
  if (down) {
    // Only the first button down picks the captured target; a right press while left is held goes
    // to the control the left press chose.
    if (!window.buttonsDown) window.captured = TargetAt(window.pointer);
    window.buttonsDown |= button;
    if (window.captured.surface) {
      Dispatch(EventFor(window.captured, EventKind::MouseDown, window.pointer, button));
    }
    return;
  }
  window.buttonsDown &= ~button;
  // Copied before the capture may be cleared, so this release still reaches the pressed control;
  // the capture ends only once every button is up.
  const MouseTarget captured = window.captured;
  if (!window.buttonsDown) window.captured = {};
  if (!captured.surface) return;
  // A release over the control that was pressed is a click. A check box
  // changes its value and reports the click before the release, and only for
  // the left button; a hotspot takes any button and reports the release first.
  const bool over = TargetAt(window.pointer) == captured;
  if (over && captured.checkBox && button == kLeftButton) {
    ClickCheckBox(*captured.checkBox);
    Dispatch(EventFor(captured, EventKind::Click, window.pointer, button));
    Dispatch(EventFor(captured, EventKind::MouseUp, window.pointer, button));
    return;
  }
  // A right or middle release on a check box, or any release away from the pressed control, ends
  // here with MouseUp alone.
  Dispatch(EventFor(captured, EventKind::MouseUp, window.pointer, button));
  if (over && captured.hotspot) {
    Dispatch(EventFor(captured, EventKind::Click, window.pointer, button));
  }
}

void UpdateTooltip() {
  WindowInternals& window = Internals();
  // Needs calling regularly, since showing depends on elapsed time; nothing is shown while a
  // button is held.
  if (window.tooltipShown || window.buttonsDown || !HasTooltip(window.hovered)) return;
  // A hotspot disabled since the pointer came shows no tooltip.
  if (!(TargetAt(window.pointer) == window.hovered)) return;
  // Hovered since 10.0 s, the tooltip shows on the first call at 10.5 s or later.
  if (ClockInUse().Seconds() - window.hoverSince >= kTooltipDelaySeconds) {
    window.tooltipShown = true;
    window.repaintNeeded = true;
  }
}
