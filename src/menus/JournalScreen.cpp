#include "menus/JournalScreen.h"

#include <string>

#include "menus/JournalLayout.h"
#include "menus/MenuScreens.h"
#include "platform/Platform.h"
#include "state/GameState.h"
#include "state/ScreenLayout.h"
#include "state/SheetLayout.h"

namespace {

constexpr Color kInk{90, 56, 20};
constexpr Color kFadedInk{128, 98, 60};
constexpr TextLook kTextLook{13, kInk, false, true};
constexpr TextLook kHeadingLook{14, kInk, true, true};
constexpr TextLook kFadedLook{12, kFadedInk, false, true};
// The line's box sits this far below its row's top, so the letters stand
// on the row's rule.
constexpr int kTextDrop = 5;
// Room left between a line's text and its right-aligned figure.
constexpr int kFigureGap = 10;
// Text beside a bag icon begins this far right of the column's edge.
constexpr int kBesideIcon = 40;

// The game bag's icons in the stored sheet: each species' cell, its image
// row and its mask row.
constexpr int kIconCellWidth = 64;
constexpr int kIconImageTop = 252;
constexpr int kIconMaskTop = 300;

const char* PagePicture(const GameState& game) {
  if (game.JournalPages < 2) return "art/jrnl0.bmp";
  return game.JournalPage == 1 ? "art/jrnl1.bmp" : "art/jrnl2.bmp";
}

int RowTop(int row) {
  return layout::kJournalRowsTop + row * layout::kJournalRowPitch;
}

// Removes whole UTF-8 characters from the end, adding an ellipsis, until
// the text fits.
std::string Fitted(std::string text, const TextLook& look, int width) {
  if (TextLineWidth(text, look) <= width) return text;
  while (!text.empty()) {
    do {
      text.pop_back();
    } while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80);
    if (!text.empty()) text.pop_back();  // the character's lead byte
    if (TextLineWidth(text + "\u2026", look) <= width) return text + "\u2026";
  }
  return text;
}

void DrawBagIcon(GameState& game, int x, int y, int species) {
  const int sourceX = species * kIconCellWidth;
  BlockTransfer(game.picMain, x, y, sheet::kBirdIconWidth, sheet::kBirdIconHeight, game.picAlpha,
                sourceX, kIconMaskTop, RasterOp::And);
  BlockTransfer(game.picMain, x, y, sheet::kBirdIconWidth, sheet::kBirdIconHeight, game.picAlpha,
                sourceX, kIconImageTop, RasterOp::Or);
}

struct Place {
  int left;
  int width;
  int top;
};

Place PlaceOf(const PlacedEntry& placed) {
  if (placed.column < 0)
    return Place{layout::kJournalBandLeft, layout::kJournalBandWidth, RowTop(placed.row)};
  return Place{layout::kJournalColumnLeft[size_t(placed.column)], layout::kJournalColumnWidth,
               RowTop(placed.row)};
}

void WriteEntry(GameState& game, const JournalEntry& entry, Place place) {
  const int left = place.left + (entry.species >= 0 ? kBesideIcon : 0);
  const int right = place.left + place.width;
  const TextLook& look = entry.heading ? kHeadingLook : kTextLook;
  const TextLook& figureLook = entry.faded ? kFadedLook : kTextLook;
  int figureWidth = 0;
  if (!entry.figure.empty()) {
    const std::string figure = Fitted(entry.figure, figureLook, right - left);
    figureWidth = TextLineWidth(figure, figureLook);
    DrawTextLine(game.picMain, Point{right - figureWidth, place.top + kTextDrop}, figure,
                 figureLook);
  }
  const int room = right - left - (figureWidth > 0 ? figureWidth + kFigureGap : 0);
  DrawTextLine(game.picMain, Point{left, place.top + kTextDrop}, Fitted(entry.text, look, room),
               look);
  if (entry.rows > 1 && !entry.detail.empty()) {
    DrawTextLine(game.picMain, Point{left, place.top + layout::kJournalRowPitch + kTextDrop},
                 Fitted(entry.detail, kFadedLook, right - left), kFadedLook);
  }
}

// The page's picture, its icons hung and kept with it, then its lines. A
// page whose picture cannot be loaded is written on the bare surface rather
// than over the screen before it, and a damaged one of the wrong size is not
// made whole by keeping the drawing.
void DrawJournalPage(GameState& game) {
  Surface& page = game.picMain;
  if (!LoadPicture(page, PagePicture(game))) ClearPicture(page);
  const JournalLayout journal = LayOutJournal(game);
  for (const PlacedEntry& placed : journal.entries) {
    if (placed.page != game.JournalPage || placed.entry.species < 0) continue;
    const Place place = PlaceOf(placed);
    DrawBagIcon(game, place.left, place.top, placed.entry.species);
  }
  if (page.pictureWidth == page.width && page.pictureHeight == page.height)
    StoreDrawingAsPicture(page);
  for (const PlacedEntry& placed : journal.entries) {
    if (placed.page == game.JournalPage) WriteEntry(game, placed.entry, PlaceOf(placed));
  }
}

void SetCornerLive(GameState& game, bool live) {
  SetEnabled(game.lblJournal, live);
}

}  // namespace

bool JournalMayOpen(const GameState& game) {
  if (game.HuntUnderWay || game.Hunting || game.IntroShowing) return false;
  if (game.CurrentScreen == ScreenHelp) return true;
  // The bird screen keeps CurrentScreen at the main menu, but not its
  // hotspots live.
  return game.CurrentScreen == ScreenMainMenu && game.lblMainScreen[0].enabled;
}

void ShowJournal(GameState& game) {
  game.JournalOpenedFrom = game.CurrentScreen;
  for (Hotspot& hotspot : game.lblMainScreen) SetEnabled(hotspot, false);
  for (Hotspot& hotspot : game.lblHelp) SetEnabled(hotspot, false);
  SetVisible(game.shpHighLight, false);
  game.JournalPages = int16_t(LayOutJournal(game).pages);
  game.JournalPage = 1;
  game.CurrentScreen = ScreenJournal;
  DrawJournalPage(game);
  SetCornerLive(game, game.JournalPages > 1);
}

void TurnJournalPage(GameState& game) {
  if (game.CurrentScreen != ScreenJournal || game.JournalPages < 2) return;
  game.JournalPage = int16_t(game.JournalPage == 1 ? 2 : 1);
  DrawJournalPage(game);
}

void LeaveJournal(GameState& game) {
  if (game.CurrentScreen != ScreenJournal) return;
  SetCornerLive(game, false);
  if (game.JournalOpenedFrom == ScreenHelp) {
    ShowHelpPage(game, game.HelpPage);
  } else {
    ShowMainMenu(game);
  }
}

void JournalKeyPressed(GameState& game) {
  if (game.CurrentScreen == ScreenJournal) {
    LeaveJournal(game);
  } else if (JournalMayOpen(game)) {
    ShowJournal(game);
  }
}
