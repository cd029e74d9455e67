// The hunting journal's screen: what it writes where on its ledger page, the
// bag icons at their places, two pages turned at the corner, an empty
// journal, and the keys and clicks that open and leave it.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Startup.h"
#include "menus/JournalLayout.h"
#include "menus/JournalScreen.h"
#include "menus/MenuScreens.h"
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "state/GameState.h"
#include "state/ScreenLayout.h"
#include "support/HeadlessTest.h"
#include "support/Pictures.h"

namespace {

namespace fs = std::filesystem;

// Fills only the fields named in its arguments. Callers add BirdsBagged counts to the returned
// hunt afterwards.
JournalHunt Hunt(const char* date, int area, int dog, int gun, int64_t seconds, int64_t shots) {
  JournalHunt hunt;
  hunt.Date = date;
  hunt.Area = area;
  hunt.Dog = dog;
  hunt.Gun = gun;
  hunt.SecondsAfield = seconds;
  hunt.ShotsFired = shots;
  return hunt;
}

// Two hunts, three guns fired (one never hitting), four species bagged and
// the dogs at different points of their growth.
void FillJournal(GameState& game) {
  Journal& journal = game.journal;
  // The first hunt only adds to the totals. The layout writes the last element of Hunts under "The
  // Last Hunt".
  JournalHunt first = Hunt("2026-12-12 09:10", 3, 4, 6, 3900, 9);
  first.BirdsBagged[6] = 2;
  // This is the hunt the first test reads back. Its 2520 seconds come out as 42 min, and its bag
  // of 2 + 1 + 1 as 4 birds bagged.
  JournalHunt last = Hunt("2026-12-14 15:30", 1, 2, 1, 2520, 7);
  last.BirdsBagged[0] = 2;
  last.BirdsBagged[1] = 1;
  last.BirdsBagged[2] = 1;
  journal.Hunts = {first, last};
  // Read as {shots, hits}, as the expected texts show. 4 of 7 gives 57% (57.1 rounded down) and 2
  // of 9 gives 22%. Guns[1] is left untouched and reads "no shots".
  journal.Guns[0] = GunJournal{7, 4};
  journal.Guns[2] = GunJournal{3, 0};
  journal.Guns[5] = GunJournal{9, 2};
  for (int species : {0, 1, 2, 6}) {
    // Read as {coveys flushed, birds seen, bagged}, which gives "12 seen in 3 coveys flushed".
    // Scaled Quail (species 0) gets 2 bagged and the rest 1.
    journal.Species[size_t(species)] = SpeciesJournal{3, 12, species == 0 ? 2 : 1};
  }
  // Raises Sharptailed Grouse from the 1 set in the loop to the 2 its hunt bagged.
  journal.Species[6].BirdsBagged = 2;
  // Skill steps fall every 50 experience. 37 leaves 13 to go, 50 is due at the next hunt, and 0
  // leaves 50.
  game.Kennel[0].Experience = 37;
  game.Kennel[1].Experience = 50;
  game.Kennel[2].Experience = 0;
  // The Labrador keeps 0 experience but has Range, MiddleSkill and Speed at 8. The layout then
  // writes "Every skill at its best" instead of a count.
  for (int16_t* skill : {&game.Kennel[3].Range, &game.Kennel[3].MiddleSkill, &game.Kennel[3].Speed})
    *skill = 8;
}

// Joins each entry's text, figure and detail with " | ". An entry with an empty figure and detail
// reads "words |  | ", the form the expected strings use.
std::vector<std::string> Texts(const JournalLayout& layout) {
  std::vector<std::string> texts;
  for (const PlacedEntry& placed : layout.entries) {
    texts.push_back(placed.entry.text + " | " + placed.entry.figure + " | " + placed.entry.detail);
  }
  return texts;
}

bool Contains(const std::vector<std::string>& texts, const std::string& wanted) {
  return std::find(texts.begin(), texts.end(), wanted) != texts.end();
}

class JournalLayoutTest : public ::testing::Test {
 protected:
  // Declared before game so that game binds to an object that already exists. Every test starts
  // from a fresh GameState.
  std::unique_ptr<GameState> state = std::make_unique<GameState>();
  GameState& game = *state;
};

TEST_F(JournalLayoutTest, WritesTheLastHuntAndEveryTotal) {
  FillJournal(game);
  const std::vector<std::string> texts = Texts(LayOutJournal(game));
  // The last hunt's dog 2 and gun 1 come out as the Setter and the 12 Gauge Pump, which are
  // Kennel[1] and Guns[0] in the totals: hunt numbers count from one. The bag line lists species
  // in index order.
  for (const char* wanted : {
           "The Last Hunt | 2026-12-14 15:30 | ",
           "Foothills, with the Setter and the 12 Gauge Pump |  | ",
           "42 min afield, 7 shots, 4 birds bagged |  | ",
           "2 Scaled Quail, 1 Gambels Quail, 1 Blue Grouse |  | ",
           "12 Gauge Pump | 57%  (4 of 7) | ",
           "16 Gauge Semi-Auto | no shots | ",
           "20 Gauge Pump | 0%  (0 of 3) | ",
           "Side-by-Side Double | 22%  (2 of 9) | ",
           "Scaled Quail | 2 | 12 seen in 3 coveys flushed",
           "Sharptailed Grouse | 2 | 12 seen in 3 coveys flushed",
           "Pointer | 37 experience | 13 to the next skill step",
           "Setter | 50 experience | A skill step at its next hunt",
           "Springer | 0 experience | 50 to the next skill step",
           "Labrador | 0 experience | Every skill at its best",
       }) {
    EXPECT_TRUE(Contains(texts, wanted)) << wanted;
  }
  // A species with every count at zero gets no entry in the totals.
  EXPECT_FALSE(Contains(texts, "Bobwhite | 0 | 0 seen in 0 coveys flushed"));
}

// Every entry lies inside its column's rows, none on another, a heading
// never ends a column without its first line, and a section that fits in
// one column (the kennel) is not split between two.
TEST_F(JournalLayoutTest, EntriesFillTheColumnsInOrderWithoutOverlapping) {
  // With every species bagged the journal is at its longest, which must still fit in exactly two
  // pages.
  FillJournal(game);
  for (int species = 0; species < kJournalSpecies; ++species)
    game.journal.Species[size_t(species)].BirdsBagged = 1;  // the longest journal
  const JournalLayout layout = LayOutJournal(game);
  EXPECT_EQ(layout.pages, 2);
  // Each page takes three blocks of rows, with the band (column -1) first. So block = (page - 1) *
  // 3 + column + 1, and page 2, column 0 lands in block 4.
  std::vector<std::vector<bool>> taken(6, std::vector<bool>(layout::kJournalRows, false));
  for (size_t index = 0; index < layout.entries.size(); ++index) {
    const PlacedEntry& placed = layout.entries[index];
    SCOPED_TRACE(placed.entry.text);
    // Band entries may start at row 0. On page 1 the column entries must start at
    // kJournalFirstColumnRow or lower, below the band; on page 2 they may start at row 0.
    const int first = placed.column < 0 ? 0 : layout::kJournalFirstColumnRow;
    const int lowest = placed.page == 1 ? first : 0;
    ASSERT_GE(placed.row, lowest);
    // An entry's last row must end inside its area: kJournalBandRows for the band, kJournalRows
    // for a column.
    ASSERT_LE(placed.row + placed.entry.rows,
              placed.column < 0 ? layout::kJournalBandRows : layout::kJournalRows);
    const size_t block = size_t((placed.page - 1) * 3 + placed.column + 1);
    for (int row = placed.row; row < placed.row + placed.entry.rows; ++row) {
      EXPECT_FALSE(taken[block][size_t(row)]) << "row " << row;
      taken[block][size_t(row)] = true;
    }
    // A heading may not end a column alone. The next entry must share its page and column.
    if (placed.entry.heading && index + 1 < layout.entries.size()) {
      const PlacedEntry& next = layout.entries[index + 1];
      EXPECT_EQ(next.page, placed.page);
      EXPECT_EQ(next.column, placed.column);
    }
  }
  const std::vector<std::string> texts = Texts(layout);
  EXPECT_TRUE(Contains(texts, "Pheasant | 1 | 0 seen in 0 coveys flushed"));
  // The kennel is the last section and the Labrador its last entry.
  EXPECT_EQ(layout.entries.back().entry.text, "Labrador");
  const PlacedEntry* kennel = nullptr;
  for (const PlacedEntry& placed : layout.entries) {
    // Once the kennel heading is found, every later entry must share its page and column, so the
    // section is never split.
    if (placed.entry.text == "The Kennel") kennel = &placed;
    if (kennel && &placed != kennel) {
      EXPECT_EQ(placed.page, kennel->page) << placed.entry.text;
      EXPECT_EQ(placed.column, kennel->column) << placed.entry.text;
    }
  }
  ASSERT_NE(kennel, nullptr);
}

TEST_F(JournalLayoutTest, AnEmptyJournalSaysSoOnOnePage) {
  // A default GameState has no hunts, so the layout writes placeholders instead of totals.
  const JournalLayout layout = LayOutJournal(game);
  EXPECT_EQ(layout.pages, 1);
  const std::vector<std::string> texts = Texts(layout);
  EXPECT_TRUE(Contains(texts, "No hunts yet: the journal fills in as you hunt. |  | "));
  EXPECT_TRUE(Contains(texts, "None bagged yet |  | "));
  // A gun with no shots is still listed, reading "no shots".
  EXPECT_TRUE(Contains(texts, ".410 Bore Pump | no shots | "));
}

// What a damaged journal file may hold still reads as plain words.
TEST_F(JournalLayoutTest, OddRecordsReadPlainly) {
  // Each field is out of range: area 9, dog 0, gun -1, negative time and shots. The date keeps
  // only its first 24 bytes.
  JournalHunt hunt = Hunt("2026-12-14 15:30 and a very long tail of garbage", 9, 0, -1, -5, -3);
  // A negative bag is counted as none, so the bag line reads "No birds bagged".
  hunt.BirdsBagged[3] = -4;
  game.journal.Hunts = {hunt};
  // Hits are capped at shots, so 8 of 3 reads 100% (3 of 3).
  game.journal.Guns[1] = GunJournal{3, 8};  // more hits than shots
  // -10 experience is 60 short of the step at 50.
  game.Kennel[0].Experience = -10;
  const std::vector<std::string> texts = Texts(LayOutJournal(game));
  EXPECT_TRUE(Contains(texts, "The Last Hunt | 2026-12-14 15:30 and a v | "));
  EXPECT_TRUE(Contains(texts, "An unknown area, with the dog and the gun |  | "));
  EXPECT_TRUE(Contains(texts, "Under a minute afield, 0 shots, 0 birds bagged |  | "));
  EXPECT_TRUE(Contains(texts, "No birds bagged |  | "));
  EXPECT_TRUE(Contains(texts, "16 Gauge Semi-Auto | 100%  (3 of 3) | "));
  EXPECT_TRUE(Contains(texts, "Pointer | -10 experience | 60 to the next skill step"));
}

// A long date is cut between characters, never inside one.
TEST_F(JournalLayoutTest, ALongDateIsCutBetweenCharacters) {
  // After 23 one-byte characters, é takes two bytes in UTF-8 (bytes 24 and 25). A cut after 24
  // bytes would split it, so only the 23 x's remain.
  const std::string date = std::string(23, 'x') + "\u00e9 and more";
  game.journal.Hunts = {Hunt(date.c_str(), 1, 1, 1, 60, 1)};
  const std::vector<std::string> texts = Texts(LayOutJournal(game));
  EXPECT_TRUE(Contains(texts, "The Last Hunt | " + std::string(23, 'x') + " | "));
}

TEST(JournalTimeAfield, MinutesAndHours) {
  struct Case {
    long long seconds;
    const char* text;
  };
  // Below 60 seconds, negatives included, it reads "Under a minute". Whole minutes are rounded
  // down, so 3599 gives 59. From 3600 it reads hours with two-digit minutes: 3900 gives 1 h 05
  // min. Hours have no cap, so 360000 gives 100 h.
  for (const Case& c : {Case{0, "Under a minute"}, Case{59, "Under a minute"}, Case{60, "1 min"},
                        Case{3599, "59 min"}, Case{3600, "1 h 00 min"}, Case{3900, "1 h 05 min"},
                        Case{-60, "Under a minute"}, Case{360000, "100 h 00 min"}}) {
    EXPECT_EQ(TimeAfieldText(c.seconds), c.text) << c.seconds;
  }
}

// ---- The screen ----------------------------------------------------------

double Brightness(uint32_t pixel) {
  // Weights the channels with the Rec. 601 luma factors, so green counts most and blue least.
  const Rgb colour = RgbOf(pixel);
  return 0.299 * colour.red + 0.587 * colour.green + 0.114 * colour.blue;
}

class JournalScreenTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Clearing after Form_Load means MessageHistory holds only what the test's own steps raise.
    Form_Load(*game);
    ClearMessageHistory();
  }

  void Key(const std::string& key) {
    // The key is scheduled 0.05 s ahead and the clock run for 0.1 s, so the key has been handled
    // when Key returns.
    ScheduleKey(ClockInUse().RawSeconds() + 0.05, key);
    RunFor(0.1);
  }

  void Click(int x, int y) {
    ScheduleClick(ClockInUse().RawSeconds() + 0.05, x, y);
    RunFor(0.1);
  }

  void ClickCorner() {
    const Rect corner = layout::kJournalCorner;
    // Clicks three quarters across and down the corner rectangle, well inside its edges.
    Click(corner.left + corner.width * 3 / 4, corner.top + corner.height * 3 / 4);
  }

  bool Shows(const std::string& file) const {
    Surface expected;
    expected.takesPictureSize = true;
    // The pixels must match exactly. Any change to the drawn picture makes this false.
    return LoadPicture(expected, file) && expected.picture == game->picMain.picture;
  }

  // The page's pixels in a rectangle that differ from its background.
  int Changed(const Picture& background, Rect rect) const {
    // Compares picMain with the background pixel by pixel and counts the differences.
    int changed = 0;
    for (int y = rect.top; y < rect.top + rect.height; ++y) {
      for (int x = rect.left; x < rect.left + rect.width; ++x) {
        changed += PixelAt(game->picMain, x, y) != background.At(x, y) ? 1 : 0;
      }
    }
    return changed;
  }

  // Written text darkens the paper: the darkest changed pixel is ink.
  double DarkestChange(const Picture& background, Rect rect) const {
    // Starts at 255, so a rectangle where nothing changed returns 255 and fails the "below 110"
    // check in ExpectPageWritten.
    double darkest = 255;
    for (int y = rect.top; y < rect.top + rect.height; ++y) {
      for (int x = rect.left; x < rect.left + rect.width; ++x) {
        const uint32_t pixel = PixelAt(game->picMain, x, y);
        if (pixel != background.At(x, y)) darkest = std::min(darkest, Brightness(pixel));
      }
    }
    return darkest;
  }

  // Where an entry's lines go: its rows across its column or the band.
  static Rect EntryRect(const PlacedEntry& placed) {
    // Column -1 is the band across the page; other entries use their column's left edge. Each row
    // is kJournalRowPitch high.
    const int left = placed.column < 0 ? layout::kJournalBandLeft
                                       : layout::kJournalColumnLeft[size_t(placed.column)];
    const int width = placed.column < 0 ? layout::kJournalBandWidth : layout::kJournalColumnWidth;
    const int top = layout::kJournalRowsTop + placed.row * layout::kJournalRowPitch;
    return Rect{left, top, width, placed.entry.rows * layout::kJournalRowPitch};
  }

  // Every bird pixel of the species' icon (black in its mask) shows the
  // icon's image at the entry's top left.
  void ExpectIconAt(const PlacedEntry& placed) const {
    // Each species has a 64-pixel-wide cell in picAlpha. Its 32 x 48 image starts at y 252 and its
    // mask at y 300.
    const Rect place = EntryRect(placed);
    const int cell = placed.entry.species * 64;
    int birdPixels = 0;
    for (int y = 0; y < 48; ++y) {
      for (int x = 0; x < 32; ++x) {
        // Only pixels that are black in the mask are checked. Everywhere else the page may show
        // through.
        if (PixelAt(game->picAlpha, cell + x, 300 + y) != 0) continue;
        ++birdPixels;
        ASSERT_EQ(PixelAt(game->picMain, place.left + x, place.top + y),
                  PixelAt(game->picAlpha, cell + x, 252 + y))
            << placed.entry.text << " at " << x << ", " << y;
      }
    }
    // More than 200 bird pixels are required, so a blank mask cannot pass by checking nothing.
    EXPECT_GT(birdPixels, 200) << placed.entry.text;
  }

  // Each entry of the page shown is written in its rows, in ink; the rows
  // of the other page's entries and the title keep the background.
  void ExpectPageWritten(const Picture& background, int page) {
    const JournalLayout journal = LayOutJournal(*game);
    int entries = 0;
    for (const PlacedEntry& placed : journal.entries) {
      if (placed.page != page) continue;
      ++entries;
      SCOPED_TRACE(placed.entry.text);
      const Rect rows = EntryRect(placed);
      // More than 60 changed pixels and a change darker than 110 mean text was written in ink, not
      // just a faint change.
      EXPECT_GT(Changed(background, rows), 60);
      EXPECT_LT(DarkestChange(background, rows), 110);
      if (placed.entry.species >= 0) ExpectIconAt(placed);
    }
    EXPECT_GT(entries, 0);
    // The top 60 pixels of the page hold the title and must stay as in the background.
    const Rect title{layout::kJournalPage.left, layout::kJournalPage.top,
                     layout::kJournalPage.width, 60};
    EXPECT_EQ(Changed(background, title), 0);
  }

  // Set THISTLEBROOK_SHOTS to a folder to keep the page as a PNG for a look.
  void KeepShot(const std::string& name) const {
    // Without the variable nothing is saved. Copy failures go into the ignored error_code, so they
    // never fail the test.
    const char* folder = std::getenv("THISTLEBROOK_SHOTS");
    if (!folder) return;
    const std::string saved = SaveScreenshot();
    if (saved.empty()) return;
    std::error_code ignored;
    fs::copy_file(saved, fs::path(folder) / name, fs::copy_options::overwrite_existing, ignored);
  }
};

TEST_F(JournalScreenTest, WritesBothPagesAndTurnsThemAtTheCorner) {
  FillJournal(*game);
  // The backgrounds of both pages are built first, to compare each written page against.
  const std::optional<Picture> first = BuiltPicture("art/jrnl1.bmp");
  const std::optional<Picture> second = BuiltPicture("art/jrnl2.bmp");
  ASSERT_TRUE(first && second);
  Key("j");
  ASSERT_EQ(game->CurrentScreen, ScreenJournal);
  EXPECT_EQ(game->JournalPages, 2);
  EXPECT_EQ(game->JournalPage, 1);
  // lblJournal is the corner hotspot, enabled here because there are two pages.
  EXPECT_TRUE(game->lblJournal.enabled);
  ExpectPageWritten(*first, 1);
  KeepShot("journal-page-1.png");

  // Below the last entry of a column the ruled rows stay as drawn.
  const JournalLayout journal = LayOutJournal(*game);
  ClickCorner();
  EXPECT_EQ(game->JournalPage, 2);
  ExpectPageWritten(*second, 2);
  // Finds the row just below the last entry of page 2's second column. From there down to the last
  // ruled row nothing may change.
  int lowestRow = 0;
  for (const PlacedEntry& placed : journal.entries) {
    if (placed.page == 2 && placed.column == 1)
      lowestRow = std::max(lowestRow, placed.row + placed.entry.rows);
  }
  const int top = layout::kJournalRowsTop + lowestRow * layout::kJournalRowPitch;
  EXPECT_EQ(Changed(*second, Rect{layout::kJournalColumnLeft[1], top, layout::kJournalColumnWidth,
                                  layout::kJournalRowsTop +
                                      layout::kJournalRows * layout::kJournalRowPitch - top}),
            0);
  KeepShot("journal-page-2.png");

  // A repaint of the window (a change of display) keeps the page as written.
  const std::vector<uint32_t> written = game->picMain.pixels;
  RepaintWindow();
  EXPECT_EQ(game->picMain.pixels, written);

  ClickCorner();
  EXPECT_EQ(game->JournalPage, 1);
  ExpectPageWritten(*first, 1);
  // Turning the pages must raise no message box.
  EXPECT_TRUE(MessageHistory().empty());
}

TEST_F(JournalScreenTest, AnEmptyJournalIsOnePageWithoutACorner) {
  const std::optional<Picture> only = BuiltPicture("art/jrnl0.bmp");
  ASSERT_TRUE(only);
  Key("j");
  ASSERT_EQ(game->CurrentScreen, ScreenJournal);
  EXPECT_EQ(game->JournalPages, 1);
  // With one page the corner hotspot stays disabled.
  EXPECT_FALSE(game->lblJournal.enabled);
  ExpectPageWritten(*only, 1);
  KeepShot("journal-empty.png");
  // Where the corner would be, a click leaves like any other.
  ClickCorner();
  EXPECT_EQ(game->CurrentScreen, ScreenMainMenu);
}

// Without the fonts the page still opens, text-less, and works as usual.
TEST_F(JournalScreenTest, WithoutTheFontsThePageOpensBare) {
  // Points the fonts at a folder named no-fonts while the journal opens. The reset right after the
  // key keeps the later steps on the usual fonts.
  FillJournal(*game);
  UseFontFolder((programDirectory / "no-fonts").string());
  Key("j");
  UseFontFolder("");
  ASSERT_EQ(game->CurrentScreen, ScreenJournal);
  const std::optional<Picture> first = BuiltPicture("art/jrnl1.bmp");
  ASSERT_TRUE(first);
  const JournalLayout journal = LayOutJournal(*game);
  for (const PlacedEntry& placed : journal.entries) {
    // Only text entries (species < 0) must stay as background. Icons are still drawn.
    if (placed.page == 1 && placed.entry.species < 0) {
      EXPECT_EQ(Changed(*first, EntryRect(placed)), 0) << placed.entry.text;
    }
  }
  ClickCorner();
  EXPECT_EQ(game->JournalPage, 2);
  Key("escape");
  EXPECT_EQ(game->CurrentScreen, ScreenMainMenu);
}

// ---- Keys and clicks -----------------------------------------------------

struct RouteCase {
  // page is compared only when screen is ScreenJournal.
  const char* name;
  std::function<void(GameState&)> before;  // where the player is
  std::vector<std::string> inputs;         // keys, "click", "corner"
  int16_t screen;                          // the screen afterwards
  const char* picture;                     // what picMain shows; nullptr: not checked
  int16_t page;
};

// Lets googletest print a case by its name in failure messages.
void PrintTo(const RouteCase& c, std::ostream* out) {
  *out << c.name;
}

void OnHelpPage3(GameState& game) {
  // Main menu hotspot 8 opens help, and help hotspot 3 turns to its third page.
  lblMainScreen_MouseDown(game, 8);
  lblHelp_Click(game, 3);
}

void Nowhere(GameState&) {}

class JournalRouteTest : public JournalScreenTest, public ::testing::WithParamInterface<RouteCase> {
 protected:
  void Play(const std::string& input) {
    // A click at (320, 200) is taken as a click anywhere on the page except the corner.
    if (input == "click") {
      Click(320, 200);
    } else if (input == "corner") {
      ClickCorner();
    } else {
      Key(input);
    }
  }
};

TEST_P(JournalRouteTest, KeysAndClicks) {
  const RouteCase& c = GetParam();
  FillJournal(*game);
  c.before(*game);
  for (const std::string& input : c.inputs) Play(input);
  EXPECT_EQ(game->CurrentScreen, c.screen);
  if (c.picture) {
    EXPECT_TRUE(Shows(c.picture)) << c.picture;
  }
  if (c.screen == ScreenJournal) {
    EXPECT_EQ(game->JournalPage, c.page);
  }
  // Returning to the main menu picture must re-enable all of its hotspots.
  if (c.picture && std::string(c.picture) == "art/if00.bmp") {
    for (const Hotspot& hotspot : game->lblMainScreen) EXPECT_TRUE(hotspot.enabled);
  }
  // Back on a help page, each help hotspot must be enabled again.
  if (c.screen == ScreenHelp) {
    for (const Hotspot& hotspot : game->lblHelp) EXPECT_TRUE(hotspot.enabled);
  }
  // lblJournal must be disabled on any screen other than the journal.
  if (c.screen != ScreenJournal) {
    EXPECT_FALSE(game->lblJournal.enabled);
  }
}

// J toggles the journal and Escape leaves it. From help page 3, leaving returns to that page. On
// the bird screen (hotspot 7) and the credits (9) J changes nothing. The bird screen keeps
// CurrentScreen at ScreenMainMenu.
INSTANTIATE_TEST_SUITE_P(
    Routes, JournalRouteTest,
    ::testing::Values(
        RouteCase{"JOpensOnTheMainMenu", Nowhere, {"j"}, ScreenJournal, nullptr, 1},
        RouteCase{"CapitalJToo", Nowhere, {"J"}, ScreenJournal, nullptr, 1},
        RouteCase{"JLeaves", Nowhere, {"j", "j"}, ScreenMainMenu, "art/if00.bmp", 0},
        RouteCase{"EscLeaves", Nowhere, {"j", "escape"}, ScreenMainMenu, "art/if00.bmp", 0},
        RouteCase{"AClickLeaves", Nowhere, {"j", "click"}, ScreenMainMenu, "art/if00.bmp", 0},
        RouteCase{"TheCornerTurns", Nowhere, {"j", "corner"}, ScreenJournal, nullptr, 2},
        RouteCase{"AndTurnsBack", Nowhere, {"j", "corner", "corner"}, ScreenJournal, nullptr, 1},
        RouteCase{
            "LeavesFromPage2", Nowhere, {"j", "corner", "j"}, ScreenMainMenu, "art/if00.bmp", 0},
        RouteCase{
            "FromAHelpPageAndBack", OnHelpPage3, {"j", "escape"}, ScreenHelp, "art/help03.bmp", 0},
        RouteCase{"FromAHelpPageOpens", OnHelpPage3, {"j"}, ScreenJournal, nullptr, 1},
        RouteCase{"NotOnTheBirdScreen",
                  [](GameState& game) { lblMainScreen_MouseDown(game, 7); },
                  {"j"},
                  ScreenMainMenu,
                  "art/ifbs.bmp",
                  0},
        RouteCase{"NotOnTheCredits",
                  [](GameState& game) { lblMainScreen_MouseDown(game, 9); },
                  {"j"},
                  ScreenCredits,
                  "art/if06.bmp",
                  0},
        RouteCase{
            "EscElsewhereDoesNothing", Nowhere, {"escape"}, ScreenMainMenu, "art/if00.bmp", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// During a hunt the menu's picture lies hidden under the hunting screen: J
// must neither open the journal there nor draw on it.
TEST_F(JournalScreenTest, JInAHuntDoesNothing) {
  // The hunting screen is shown while HuntUnderWay is set, and picMain.picture is saved to check
  // that J leaves it untouched.
  FillJournal(*game);
  ShowHuntingScreen();
  game->HuntUnderWay = true;
  const std::vector<uint32_t> menu = game->picMain.picture;
  Key("j");
  EXPECT_EQ(game->CurrentScreen, ScreenMainMenu);
  EXPECT_EQ(game->picMain.picture, menu);
  EXPECT_FALSE(game->lblJournal.enabled);
  game->HuntUnderWay = false;
  game->Hunting = 0;
}

}  // namespace
