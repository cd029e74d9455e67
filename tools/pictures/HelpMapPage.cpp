// Help page 4: the map view, the panel's other buttons and the keys.
//
// The keys take the whole right column, one row each; the left column holds
// the map view, a plate of the map and the panel.
#include <algorithm>
#include <cstddef>
#include <iterator>

#include "HelpPageBodies.h"
#include "InfoScreenLook.h"
#include "KeyCaps.h"
#include "scenery/help/HelpMapSketch.h"

namespace {

constexpr double kLeftWidth = 230.0;
constexpr double kGutter = 14.0;

constexpr const char* kMapView =
    "# The map view\n"
    "The *Map View* button on the panel shows the whole hunting area. Click on the map to walk "
    "there; *Field View* takes you back. Map View and Game Bag work while you stand still.";

constexpr const char* kPanel =
    "# The panel\n"
    "*Game Bag* shows the birds taken; press it again to close. *Exit* ends the hunt. Under "
    "the paw buttons you see what your dog is doing, by the game bag the wind.";

struct KeyRow {
  const char* first;
  const char* second;  // nullptr for a single key
  const char* effect;
};

constexpr KeyRow kKeys[] = {
    {",", "<", "Aim slower"},
    {".", ">", "Aim faster"},
    {"C", nullptr, "Show or hide the coveys"},
    {"V", nullptr, "Show the game's version"},
    {"J", nullptr, "Open the hunting journal"},
    {"P", "Pause", "Pause until a key or click"},
    {"-", "=", "Sound quieter / louder"},
    {"M", nullptr, "Sound off or on"},
    {"F11", nullptr, "Scale the scene to fill the screen or not (or Alt+Enter)"},
    {"F12", nullptr, "Save a screenshot in Pictures/Thistlebrook"},
    {"Esc", nullptr, "Leave the shooting scene or gun practice; close the bag"},
};

// Key caps this tall keep their labels about 10 pixels high and let eleven
// rows share the column.
constexpr double kCap = 22.0;
constexpr double kCapGap = 3.0;
constexpr double kMaxRowGap = 10.0;

void PaintMapPlate(cairo_t* cr, Box box) {
  PaintAreaMapSketch(cr, box, 5.0, true);
}

TextFlowStyle KeyText() {
  TextFlowStyle text = ParchmentText(11);
  text.lineHeight = 12.4;
  return text;
}

// The widest pair of caps sets where every row's text begins.
double CapsWidth(cairo_t* cr) {
  double widest = 0;
  for (const KeyRow& row : kKeys) {
    double width = KeyCapWidth(cr, kCap, row.first);
    if (row.second) width += kCapGap + KeyCapWidth(cr, kCap, row.second);
    widest = std::max(widest, width);
  }
  return widest;
}

// A faint ink rule between two rows, so that two-line rows read apart.
void DrawRowRule(cairo_t* cr, double left, double right, double y) {
  cairo_move_to(cr, left, y + 0.5);
  cairo_line_to(cr, right, y + 0.5);
  cairo_set_line_width(cr, 1.0);
  SetColour(cr, HexColour(0x5A3A1C), 0.3);
  cairo_stroke(cr);
}

void PaintKeys(cairo_t* cr, Box column) {
  double top = DrawTextFlow(cr, column, "# Keys", ParchmentText(12)) + 2;
  TextFlowStyle text = KeyText();
  double textLeft = column.left + CapsWidth(cr) + 8;
  double textWidth = column.Right() - textLeft;
  // The rows share out the room left over evenly, up to a limit.
  double heights[std::size(kKeys)];
  double total = 0;
  for (size_t index = 0; index < std::size(kKeys); ++index) {
    heights[index] = std::max(kCap, MeasureTextFlow(cr, textWidth, kKeys[index].effect, text));
    total += heights[index];
  }
  double gap =
      std::clamp((column.Bottom() - top - total) / (std::size(kKeys) - 1), 2.0, kMaxRowGap);
  double y = top;
  for (size_t index = 0; index < std::size(kKeys); ++index) {
    const KeyRow& row = kKeys[index];
    double height = heights[index];
    if (index > 0) DrawRowRule(cr, column.left, column.Right(), y - gap / 2);
    double capTop = y + (height - kCap) / 2;
    double firstWidth = KeyCapWidth(cr, kCap, row.first);
    DrawKeyCap(cr, Box{column.left, capTop, firstWidth, kCap}, row.first);
    if (row.second)
      DrawKeyCap(
          cr,
          Box{column.left + firstWidth + kCapGap, capTop, KeyCapWidth(cr, kCap, row.second), kCap},
          row.second);
    double textHeight = MeasureTextFlow(cr, textWidth, row.effect, text);
    DrawTextFlow(cr, Box{textLeft, y + (height - textHeight) / 2, textWidth, textHeight},
                 row.effect, text);
    y += height + gap;
  }
}

void PaintMapAndPanel(cairo_t* cr, Box column) {
  TextFlowStyle text = ParchmentText(12);
  double y = DrawTextFlow(cr, column, kMapView, text);
  double panelHeight = MeasureTextFlow(cr, column.width, kPanel, text);
  double panelTop = column.Bottom() - panelHeight;
  constexpr double kCaption = 15.0;
  Box plate{column.left, y + 6, column.width, panelTop - 6 - kCaption - 3 - (y + 6)};
  DrawInkPlate(cr, plate, PaintMapPlate);
  DrawInkCaption(cr, Box{column.left, plate.Bottom() + 3, column.width, kCaption},
                 "You in red, your dog in blue, coveys in yellow", 11);
  DrawTextFlow(cr, Box{column.left, panelTop, column.width, panelHeight}, kPanel, text);
}

}  // namespace

void PaintHelpMapAndKeys(cairo_t* cr, Box body) {
  PaintMapAndPanel(cr, Box{body.left, body.top, kLeftWidth, body.height});
  double left = body.left + kLeftWidth + kGutter;
  PaintKeys(cr, Box{left, body.top, body.Right() - left, body.height});
}
