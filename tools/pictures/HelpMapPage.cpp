// Help page 4: the map view, the panel's other buttons and the keys.
#include <algorithm>

#include "HelpPageBodies.h"
#include "InfoScreenLook.h"
#include "KeyCaps.h"
#include "scenery/help/HelpMapSketch.h"

namespace {

constexpr double kMapWidth = 250.0;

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
    {"Esc", nullptr, "Leave the shooting scene or gun practice"},
};

void PaintMapPlate(cairo_t* cr, Box box) {
  PaintAreaMapSketch(cr, box, 6.0, true);
}

void PaintKeys(cairo_t* cr, Box column) {
  double y = DrawTextFlow(cr, column, "# Keys", ParchmentText(13)) + 4;
  TextFlowStyle text = ParchmentText(12);
  text.lineHeight = 14.5;
  text.headingSize = 15.6;
  constexpr double kKey = 26.0;
  for (const KeyRow& row : kKeys) {
    bool wide = row.second == nullptr && row.first[1] != 0;
    DrawKeyCap(cr, Box{column.left, y, wide ? 2 * kKey + 4 : kKey, kKey}, row.first);
    if (row.second) DrawKeyCap(cr, Box{column.left + kKey + 4, y, kKey, kKey}, row.second);
    double left = column.left + 2 * kKey + 14;
    double width = column.Right() - left;
    double height = MeasureTextFlow(cr, width, row.effect, text);
    DrawTextFlow(cr, Box{left, y + kKey / 2 - height / 2, width, height}, row.effect, text);
    y += std::max(kKey, height) + 7;
  }
  DrawTextFlow(cr, Box{column.left, y + 6, column.width, column.Bottom() - y}, kPanel, text);
}

}  // namespace

void PaintHelpMapAndKeys(cairo_t* cr, Box body) {
  double y = DrawTextFlow(cr, Box{body.left, body.top, kMapWidth, body.height}, kMapView,
                          ParchmentText(13));
  Box plate{body.left, y + 8, kMapWidth, body.Bottom() - y - 30};
  DrawInkPlate(cr, plate, PaintMapPlate);
  DrawInkCaption(cr, Box{body.left, plate.Bottom() + 3, kMapWidth, 15},
                 "You in red, your dog in blue, coveys in yellow", 11);
  double left = body.left + kMapWidth + 22;
  PaintKeys(cr, Box{left, body.top, body.Right() - left, body.height});
}
