// Every hotspot rectangle and fixed screen position of the game, in pixels of
// the 640x480 screen surfaces. The game lays its hotspots from this table and
// the content generator paints each button under its rectangle, so the two
// can never disagree.
#pragma once

#include <array>

#include "platform/Geometry.h"
#include "state/SheetLayout.h"

namespace layout {

constexpr int kScreenWidth = sheet::kSceneWidth;
constexpr int kScreenHeight = sheet::kSceneHeight;

// Main menu, lblMainScreen(0..9).
constexpr std::array<Rect, 10> kMainScreen = {{
    {22, 420, 61, 49},    // 0 exit
    {208, 418, 109, 49},  // 1 options
    {490, 26, 123, 91},   // 2 hunt area 1
    {490, 154, 123, 91},  // 3 hunt area 2
    {490, 282, 123, 91},  // 4 hunt area 3
    {28, 26, 123, 91},    // 5 gun screen
    {28, 154, 123, 91},   // 6 kennel
    {28, 282, 123, 91},   // 7 bird screen
    {102, 418, 85, 49},   // 8 help
    {346, 420, 109, 49},  // 9 credits
}};

// The yellow highlight over main-menu hotspots 2..7: 2 pixels wide.
constexpr int kHighlightWidth = 125;
constexpr int kHighlightHeight = 91;
constexpr int kHighlightBorder = 2;

// Options screen.
constexpr std::array<Rect, 2> kOptionScreen = {{
    {22, 420, 61, 49},     // 0 back
    {166, 252, 299, 203},  // 1 gun adjustment
}};
constexpr Rect kCheckFullScreen = {180, 120, 30, 30};
constexpr Rect kCheckInvertY = {180, 180, 30, 30};

constexpr Rect kBirdScreenBack = {20, 412, 71, 59};
constexpr Rect kCreditsBack = {22, 420, 61, 49};

// Help screen, lblHelp(0..4): back and the four pages.
constexpr std::array<Rect, 5> kHelp = {{
    {20, 412, 71, 59},
    {28, 34, 123, 93},
    {180, 34, 127, 93},
    {330, 34, 129, 93},
    {480, 34, 127, 93},
}};

// Gun screen, lblGunScreen(0..7): back, guns 1..6, safety page.
constexpr std::array<Rect, 8> kGunScreen = {{
    {22, 420, 61, 49},
    {242, 16, 391, 67},
    {242, 84, 391, 67},
    {242, 174, 391, 67},
    {242, 240, 391, 67},
    {242, 308, 391, 67},
    {240, 406, 391, 67},
    {116, 398, 79, 67},
}};
constexpr Rect kGunSafetyBack = {20, 412, 71, 59};

// Kennel screen, lblDog(0..4): back and dogs 1..4.
constexpr std::array<Rect, 5> kDog = {{
    {20, 412, 71, 59},
    {18, 296, 147, 121},
    {164, 326, 147, 121},
    {348, 338, 139, 107},
    {472, 300, 147, 121},
}};

// Kennel skill display, lblDogSkills(0..4): three bars (width grows 10 pixels
// per skill point from the left edge) and the hunts and coveys numbers.
constexpr int kSkillBarLeft = 485;
constexpr int kSkillBarHeight = 10;
constexpr int kSkillBarPixelsPerPoint = 10;
constexpr std::array<Rect, 5> kDogSkills = {{
    {485, 90, 0, 10},
    {485, 110, 0, 10},
    {485, 130, 0, 10},
    {389, 180, 29, 16},
    {510, 180, 29, 16},
}};

// Hunting screen: the paw buttons lblDogCommand(0..4) and the panel buttons
// lblPlayScreen(0..2).
constexpr std::array<Rect, 5> kDogCommand = {{
    {504, 41, 50, 50},   // 0 stay
    {563, 73, 50, 50},   // 1 hunt
    {504, 106, 50, 50},  // 2 come
    {563, 140, 50, 50},  // 3 heel
    {504, 176, 50, 50},  // 4 flush
}};
constexpr std::array<Rect, 3> kPlayScreen = {{
    {574, 440, 51, 41},  // 0 exit
    {494, 419, 50, 50},  // 1 map view / field view
    {502, 358, 49, 35},  // 2 game bag
}};
constexpr Rect kStatusBox = {495, 233, 128, 96};
constexpr Point kWindBox = {565, 346};

// Journal screen: a ledger page on its leather cover, ruled in rows 24
// pixels apart. The rows run across the page on page 1's top band (the last
// hunt) and in two columns below it and on page 2. The game writes each line
// on its row and hangs a bag icon over two rows; the picture rules the rows
// and turns the page's corner down under the corner hotspot lblJournal.
constexpr Rect kJournalPage = {18, 12, 604, 456};
constexpr int kJournalRowsTop = 76;
constexpr int kJournalRowPitch = 24;
constexpr int kJournalRows = 14;
constexpr int kJournalBandRows = 4;        // page 1's rows 0..3 across the page
constexpr int kJournalFirstColumnRow = 4;  // where page 1's columns begin
constexpr int kJournalBandLeft = 56;
constexpr int kJournalBandWidth = 540;
constexpr std::array<int, 2> kJournalColumnLeft = {56, 340};
constexpr int kJournalColumnWidth = 256;
constexpr Rect kJournalCorner = {570, 418, 52, 50};

}  // namespace layout
