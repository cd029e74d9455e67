// The window's controls besides its surfaces: hotspots (invisible click areas
// that can also show a fill or a caption), graphical check boxes, the outline
// shape and the periodic timer. The game owns them; the window keeps a list of
// them in the order they were added, which is also their stacking order.
#pragma once

#include <string>

#include "platform/Geometry.h"
#include "platform/PointerArt.h"
#include "platform/Surface.h"

struct Hotspot {
  int control = 0;  // the game's identifier of the hotspot array
  int index = 0;    // index within that array
  Surface* parent = nullptr;
  Rect rect;
  bool enabled = false;
  bool visible = true;
  std::string tooltip;
  Pointer pointer = Pointer::PointingHand;

  // A hotspot is transparent and captionless unless the game asks otherwise.
  bool opaque = false;
  Color backColor;
  std::string caption;
  Color foreColor{255, 255, 255};
};

struct CheckBox {
  int control = 0;
  Surface* parent = nullptr;
  Rect rect;
  bool enabled = true;
  bool visible = false;
  int value = 0;  // 0 cleared, 1 ticked
  std::string tooltip;
  Pointer pointer = Pointer::PointingHand;
};

struct Shape {
  Surface* parent = nullptr;
  Rect rect;
  Color color;
  int borderWidth = 1;
  bool visible = false;
};

struct PeriodicTimer {
  int control = 0;
  bool enabled = false;
  int intervalMilliseconds = 0;
  double nextDue = 0;  // clock reading of the next tick while enabled
};

// Adding a control makes the window draw it and route mouse events to it.
void AddSurface(Surface& surface);
void AddHotspot(Hotspot& hotspot);
void AddCheckBox(CheckBox& checkBox);
void AddShape(Shape& shape);
void AddTimer(PeriodicTimer& timer);

// Changes made through these are repainted at the next presentation.
void SetEnabled(Hotspot& hotspot, bool enabled);
void SetVisible(Hotspot& hotspot, bool visible);
void SetVisible(CheckBox& checkBox, bool visible);
void SetValue(CheckBox& checkBox, int value);
void SetVisible(Shape& shape, bool visible);
void MoveShape(Shape& shape, int left, int top);
void SetVisible(Surface& surface, bool visible);
void MoveSurface(Surface& surface, int left, int top);
void SetSurfacePointer(Surface& surface, Pointer pointer);
// The pointer chosen for a surface (Arrow unless set).
Pointer SurfacePointer(const Surface* surface);
void SetCaption(Hotspot& hotspot, const std::string& caption);
void SetWidth(Hotspot& hotspot, int width);
void SetEnabled(PeriodicTimer& timer, bool enabled);
void SetInterval(PeriodicTimer& timer, int milliseconds);

// Every control of the window in the order it was added, for procedures that
// walk all of them.
int HotspotCount();
Hotspot& HotspotAt(int position);

// Forgets every control (used between tests).
void RemoveAllControls();
