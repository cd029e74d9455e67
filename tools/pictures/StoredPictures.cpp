// The two pictures stored in the program. stored/panel.bmp is the hunting
// screen's background: the empty game-bag sheet on the field area and the
// side panel. stored/alpha.bmp is the sheet the game draws from: the font,
// the paw and view buttons dark and lit, the covey marker, the wind arrows
// and the game-bag icons. The buttons on the sheet are cut from the panel
// itself (and from the same panel painted lit), so whatever the game copies
// over the panel matches it to the pixel.
#include <cstddef>

#include "Canvas.h"
#include "ContentGroups.h"
#include "Finish.h"
#include "PixelBlock.h"
#include "StoredBagSheet.h"
#include "StoredBirdIcons.h"
#include "StoredFontSheet.h"
#include "StoredSidePanel.h"
#include "StoredWindDial.h"
#include "state/ScreenLayout.h"
#include "state/SheetLayout.h"

namespace {

constexpr int kSheetWidth = 640;
constexpr int kSheetHeight = 348;
constexpr int kButtonSize = sheet::kPawButtonSize;
constexpr int kDarkButtonsTop = 84;
constexpr int kLitButtonsTop = 134;
constexpr int kViewButtonsLeft = 250;
constexpr int kWindSize = 68;
constexpr int kWindTop = 184;
constexpr int kWindDirections = 8;

constexpr Rect kWindBox{layout::kWindBox.x, layout::kWindBox.y, kWindSize, kWindSize};

Box BoxAt(int left, int top, int size) {
  return Box{double(left), double(top), double(size), double(size)};
}

void FillBlack(cairo_t* cr, Rect rect) {
  cairo_rectangle(cr, rect.left, rect.top, rect.width, rect.height);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_fill(cr);
}

// The side panel in the evening light; the status box stays pure black and
// the wind box shows the dial exactly as the wind pictures draw it.
void PaintFinishedSidePanel(Canvas& canvas, PanelButtons buttons) {
  PaintSidePanel(canvas.cr, buttons);
  AddEveningLight(canvas, 0.3);
  AddCanvasGrain(canvas, 703, 0.03);
  FillBlack(canvas.cr, layout::kStatusBox);
  PaintWindDial(canvas.cr, BoxOf(kWindBox), kNoWindArrow);
  cairo_surface_flush(canvas.surface);
}

void CopyButtons(Canvas& panel, int sheetTop, int viewTop, Canvas& sheet) {
  for (size_t i = 0; i < layout::kDogCommand.size(); ++i) {
    Rect button = layout::kDogCommand[i];
    CopyPixelBlock(panel.surface, button, sheet.surface,
                   Point{static_cast<int>(i) * kButtonSize, sheetTop});
  }
  CopyPixelBlock(panel.surface, layout::kPlayScreen[1], sheet.surface,
                 Point{kViewButtonsLeft, viewTop});
}

void PaintWindArrows(Canvas& sheet) {
  for (int direction = 0; direction < kWindDirections; ++direction)
    PaintWindDial(sheet.cr, BoxAt(direction * kWindSize, kWindTop, kWindSize), direction);
  cairo_surface_flush(sheet.surface);
}

}  // namespace

bool MakeStoredPictures(const std::filesystem::path& outputDir) {
  Canvas panel(layout::kScreenWidth, layout::kScreenHeight);
  PaintBagSheet(panel.cr);
  PaintFinishedSidePanel(panel, PanelButtons::Dark);
  Canvas litPanel(layout::kScreenWidth, layout::kScreenHeight);
  PaintFinishedSidePanel(litPanel, PanelButtons::Lit);

  Canvas sheet(kSheetWidth, kSheetHeight);
  FillBlack(sheet.cr, Rect{0, 0, kSheetWidth, kSheetHeight});
  PaintWindArrows(sheet);
  PaintFontRows(sheet.surface);
  // The sheet holds Field View in the dark row and Map View in the lit one.
  CopyButtons(panel, kDarkButtonsTop, kLitButtonsTop, sheet);
  CopyButtons(litPanel, kLitButtonsTop, kDarkButtonsTop, sheet);
  PaintBirdMarker(sheet.surface);
  PaintBirdIcons(sheet.surface);

  bool saved = SaveBmp(panel, outputDir / "stored" / "panel.bmp");
  return SaveBmp(sheet, outputDir / "stored" / "alpha.bmp") && saved;
}
