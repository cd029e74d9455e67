// Hunts started from the main menu and left by the panel's Exit button, as a
// player clicks through them.
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/EventDispatch.h"
#include "core/HuntLoop.h"
#include "core/Startup.h"
#include "dog/KennelBytes.h"
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "state/GameState.h"
#include "state/ScreenLayout.h"
#include "state/SheetLayout.h"
#include "support/HeadlessTest.h"

namespace {

namespace fs = std::filesystem;

constexpr size_t kHuntsInRecord = 58;

class HuntLoopTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Form_Load(*game);
    ClearMessageHistory();
    game->DogChoice = 2;
    game->GunChoice = 3;
  }

  static Point Middle(Rect rect) {
    return {rect.left + rect.width / 2, rect.top + rect.height / 2};
  }

  // Clicks a hunting hotspot and, `seconds` into the hunt, the Exit button.
  void HuntFor(int area, double seconds) {
    const Point hunt = Middle(layout::kMainScreen[size_t(area + 1)]);
    const double now = ClockInUse().RawSeconds();
    ScheduleClick(now + 0.05, hunt.x, hunt.y);
    ScheduleExit(now + 0.05 + seconds);
    RunFor(seconds + 0.2);
  }

  // Hunts area 1, frees the dog at 1 s and orders the flush at 90 s, by
  // when the dog has pointed; returns the hunt's start on the clock.
  double ScheduleHuntToAFlush() {
    const Point hunt = Middle(layout::kMainScreen[2]);
    const Point free = Middle(layout::kDogCommand[1]);
    const Point flush = Middle(layout::kDogCommand[4]);
    const double now = ClockInUse().RawSeconds();
    ScheduleClick(now + 0.05, hunt.x, hunt.y);
    ScheduleClick(now + 1, free.x, free.y);
    ScheduleClick(now + 90, flush.x, flush.y);
    return now;
  }

  static void ScheduleExit(double time) {
    const Point exit = Middle(layout::kPlayScreen[0]);
    ScheduleClick(time, exit.x, exit.y);
  }

  int32_t SavedHunts(int dog) const {
    std::ifstream file(programDirectory / "kennel.dat", std::ios::binary);
    const KennelBytes bytes{std::istreambuf_iterator<char>(file), {}};
    const size_t at = DogAt(dog - 1) + kHuntsInRecord;
    if (bytes.size() < at + 4) return -1;
    return int32_t(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24);
  }

  bool SamePicture(const Surface& surface, const std::string& file) const {
    Surface expected;
    expected.takesPictureSize = true;
    return LoadPicture(expected, file) && expected.picture == surface.picture;
  }
};

class HuntInEachAreaTest : public HuntLoopTest, public ::testing::WithParamInterface<int> {};

TEST_P(HuntInEachAreaTest, RunsUntilExitThenSavesTheKennelAndStopsTheAmbience) {
  const int area = GetParam();
  const int32_t huntsBefore = game->Kennel[1].Hunts;
  HuntFor(area, 2.0);

  EXPECT_EQ(game->HuntArea, area);
  EXPECT_TRUE(SamePicture(game->picTile, "art/ts0" + std::to_string(area) + ".bmp"));
  EXPECT_TRUE(SamePicture(game->picSprites, "art/hs02.bmp"));
  EXPECT_EQ(game->picWork.width, sheet::kFieldWorkSize);
  EXPECT_EQ(game->picWork.height, sheet::kFieldWorkSize);
  // Back on the main menu as it was, with the hunt's count saved.
  EXPECT_FALSE(game->Hunting);
  EXPECT_TRUE(game->picMain.visible);
  EXPECT_FALSE(game->picPlay.visible);
  EXPECT_EQ(game->HuntPhase, PhaseFieldView);
  EXPECT_FALSE(game->tmrAmbient.enabled);
  EXPECT_EQ(game->Kennel[1].Hunts, huntsBefore + 1);
  EXPECT_EQ(SavedHunts(2), huntsBefore + 1);
  EXPECT_TRUE(MessageHistory().empty());
}

INSTANTIATE_TEST_SUITE_P(Areas, HuntInEachAreaTest, ::testing::Values(1, 2, 3));

// What the hunt left behind when it ended: the placements and the last frame.
TEST_F(HuntLoopTest, PlacesEveryoneAndDrawsTheFieldWithItsWindArrow) {
  game->random.Seed(11);
  HuntFor(1, 1.0);
  ASSERT_GE(game->WindDir, 0);
  ASSERT_LE(game->WindDir, 7);
  EXPECT_EQ(game->HunterX - game->ViewX, 8);
  EXPECT_EQ(game->HunterY - game->ViewY, 8);
  EXPECT_GE(game->HunterX, 54);
  EXPECT_LE(game->HunterX, 73);
  EXPECT_EQ(game->FieldMap(game->HunterX, game->HunterY).Passable, 1);
  for (const Covey& covey : game->Coveys) {
    EXPECT_EQ(game->FieldMap(covey.TileX, covey.TileY).Habitat, 2);
  }
  for (int y = 0; y < 68; ++y) {
    for (int x = 0; x < 68; ++x) {
      ASSERT_EQ(PixelAt(game->picPlay, 565 + x, 346 + y),
                PixelAt(game->picAlpha, 68 * game->WindDir + x, 184 + y))
          << x << "," << y;
    }
  }
  // The field shows the middle of the work surface.
  for (int y = 0; y < 480; y += 7) {
    for (int x = 0; x < 480; x += 7) {
      ASSERT_EQ(PixelAt(game->picPlay, x, y), PixelAt(game->picWork, x + 32, y + 32));
    }
  }
}

TEST_F(HuntLoopTest, WindIsDrawnAnewForEveryHunt) {
  std::vector<int16_t> winds;
  for (int hunt = 0; hunt < 12; ++hunt) {
    HuntFor(1, 0.3);
    winds.push_back(game->WindDir);
  }
  EXPECT_NE(std::count(winds.begin(), winds.end(), winds.front()), std::ptrdiff_t(winds.size()));
}

// Writes an area where every tile is open ground of habitat 1, with bird
// habitat only in the square from `birdsLow` to `birdsHigh`.
void WriteOpenMap(const fs::path& path, int birdsLow = 10, int birdsHigh = 20) {
  std::string bytes;
  auto put = [&](int16_t value) {
    bytes.push_back(char(value & 0xFF));
    bytes.push_back(char((value >> 8) & 0xFF));
  };
  for (int x = -9; x <= 136; ++x) {
    for (int y = -9; y <= 136; ++y) {
      const bool birds = x >= birdsLow && x <= birdsHigh && y >= birdsLow && y <= birdsHigh;
      for (int16_t value :
           {int16_t(0), int16_t(0), int16_t(0), int16_t(birds ? 2 : 1), int16_t(1)}) {
        put(value);
      }
    }
  }
  fs::remove(path);
  std::ofstream(path, std::ios::binary) << bytes;
}

// A click two tiles east of the hunter walks him there, one tile a second.
TEST_F(HuntLoopTest, ClickOnTheFieldWalksTheHunterThere) {
  WriteOpenMap(programDirectory / "field1.map");
  const Point hunt = Middle(layout::kMainScreen[2]);
  const double now = ClockInUse().RawSeconds();
  ScheduleClick(now + 0.05, hunt.x, hunt.y);
  ScheduleClick(now + 0.5, 224 + 16 + 64, 224 + 16);
  ScheduleExit(now + 3.5);
  RunFor(3.7);
  EXPECT_FALSE(game->Hunting);
  EXPECT_FALSE(game->HunterWalking);
  EXPECT_EQ(game->HunterX, game->HunterGoalX);
  EXPECT_EQ(game->HunterY, game->HunterGoalY);
  EXPECT_EQ(game->HunterX - game->ViewX, 8);
  ASSERT_GE(SoundHistory().size(), 2u);
  EXPECT_EQ(SoundHistory()[SoundHistory().size() - 2].path, "audio/w1.wav");
  EXPECT_EQ(SoundHistory().back().path, "audio/wdead.wav");
}

// Exit pressed during a walk west (marks still ahead in the west column)
// stops the walk after the step under way, ends the walking sound, and a
// click on a hunting area of the menu, shown at once, starts no hunt inside
// the hunt that is ending.
TEST_F(HuntLoopTest, ExitDuringAWalkStopsItAndStartsNoSecondHunt) {
  WriteOpenMap(programDirectory / "field1.map");
  const int32_t huntsBefore = game->Kennel[1].Hunts;
  const Point hunt = Middle(layout::kMainScreen[2]);
  const double now = ClockInUse().RawSeconds();
  ScheduleClick(now + 0.05, hunt.x, hunt.y);
  constexpr int kTile = sheet::kTileSize;
  ScheduleClick(now + 0.5, 224 + kTile / 2 - 4 * kTile, 224 + kTile / 2);
  ScheduleExit(now + 1.0);
  ScheduleClick(now + 1.05, hunt.x, hunt.y);
  RunFor(4);
  EXPECT_FALSE(game->Hunting);
  EXPECT_FALSE(game->HunterWalking);
  EXPECT_EQ(game->HunterX, game->HunterGoalX + 3);
  EXPECT_TRUE(game->picMain.visible);
  EXPECT_FALSE(game->picPlay.visible);
  EXPECT_EQ(SoundHistory().back().path, "audio/wdead.wav");
  EXPECT_EQ(game->Kennel[1].Hunts, huntsBefore + 1);
  EXPECT_EQ(SavedHunts(2), huntsBefore + 1);
  EXPECT_FALSE(game->tmrAmbient.enabled);
}

// Freed, the dog casts about the hunter until it points a covey of the
// patch of cover around him; the Flush command then makes the flush due.
TEST_F(HuntLoopTest, FreedDogPointsACoveyAndFlushIsAccepted) {
  WriteOpenMap(programDirectory / "field1.map", 56, 72);
  game->DogChoice = 1;
  game->random.Seed(5);
  const double now = ScheduleHuntToAFlush();
  // The flush opens the shooting scene: Esc ends it, then the bag shows.
  ScheduleKey(now + 91, "escape");
  ScheduleExit(now + 98);
  RunFor(99);
  EXPECT_GE(game->Kennel[0].CoveysFound, 1);
  EXPECT_EQ(game->Dog.State, DogStaying);
  std::vector<std::string> calls;
  for (const SoundStart& sound : SoundHistory()) {
    if (sound.path.rfind("audio/dc", 0) == 0) calls.push_back(sound.path);
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"audio/dc1.wav", "audio/dc4.wav"}));
  EXPECT_FALSE(game->Hunting);
}

// A flushing dog puts up the covey it finds without a command: the hunt goes
// from the field to the shooting scene, then the game bag, then the field.
TEST_F(HuntLoopTest, AFlushingDogsFindRunsTheSceneThenTheBag) {
  WriteOpenMap(programDirectory / "field1.map", 56, 72);
  game->DogChoice = 3;
  game->random.Seed(5);
  std::vector<int16_t> phases;
  SetWaitObserver([&] {
    const int16_t phase = game->HuntPhase;
    if (!phases.empty() && phases.back() == phase) return;
    phases.push_back(phase);
    if (phase == PhaseShooting) ScheduleKey(ClockInUse().RawSeconds() + 0.5, "escape");
  });
  const Point hunt = Middle(layout::kMainScreen[2]);
  const Point free = Middle(layout::kDogCommand[1]);
  const double now = ClockInUse().RawSeconds();
  ScheduleClick(now + 0.05, hunt.x, hunt.y);
  ScheduleClick(now + 1, free.x, free.y);
  ScheduleExit(now + 98);
  RunFor(99);
  SetWaitObserver(nullptr);

  EXPECT_GE(game->Kennel[2].CoveysFound, 1);
  const auto shooting = std::find(phases.begin(), phases.end(), PhaseShooting);
  ASSERT_NE(shooting, phases.end()) << "no flush ran";
  EXPECT_TRUE(std::all_of(phases.begin(), shooting, [](int16_t p) { return p == PhaseFieldView; }));
  ASSERT_GE(phases.end() - shooting, 3);
  EXPECT_EQ(shooting[1], PhaseGameBag);
  EXPECT_EQ(shooting[2], PhaseFieldView);
  for (const SoundStart& sound : SoundHistory()) EXPECT_NE(sound.path, "audio/dc4.wav");
  EXPECT_FALSE(game->Hunting);
}

// The same hunt on to a shot: the flushed flock's first flying bird is put
// under the sight as the trigger is pulled, so the shot must bring it down
// into the bag, which then shows until the field comes back.
TEST_F(HuntLoopTest, AFlushedBirdShotGoesIntoTheBagAndTheBagShows) {
  WriteOpenMap(programDirectory / "field1.map", 56, 72);
  game->DogChoice = 1;
  game->random.Seed(5);
  int16_t phaseDuringBag = -1;
  int16_t coveyBefore = 0;
  GameState* state = game.get();
  SetEventHandler([&, state](const ControlEvent& event) {
    if (event.kind == EventKind::KeyDown && event.keyCode == 'B') phaseDuringBag = state->HuntPhase;
    DispatchEvent(*state, event);
    if (event.kind != EventKind::MouseDown || state->HuntPhase != PhaseShooting) return;
    coveyBefore = state->Coveys[size_t(state->FoundCovey)].Count;
    for (FlushBird& bird : state->Flock) {
      if (bird.State != BirdFlying) continue;
      bird.X = state->ShotLocX - 20;
      bird.Y = state->ShotLocY - 20;
      break;
    }
  });
  const double now = ScheduleHuntToAFlush();
  ScheduleClick(now + 92, 320, 345);
  ScheduleKey(now + 93, "escape");
  ScheduleKey(now + 94.5, "b");
  ScheduleExit(now + 98);
  RunFor(99);

  EXPECT_EQ(game->BirdsHit, 1);
  int bagged = 0;
  for (const BagTally& tally : game->GameBag) bagged += tally.CountA + tally.CountB;
  EXPECT_EQ(bagged, 1);
  EXPECT_EQ(game->Coveys[size_t(game->FoundCovey)].Count, coveyBefore - 1);
  EXPECT_EQ(phaseDuringBag, PhaseGameBag);
  EXPECT_FALSE(game->Hunting);
}

// However the window is asked to close in the middle of a hunt (its close
// button, or SIGTERM, which SDL turns into the same request), the hunt ends
// as Exit ends it, the kennel is saved with the hunt counted, the exit
// sequence runs and the program ends.
class CloseMidHuntTest : public HuntLoopTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CloseMidHuntTest, EndsTheHuntSavesTheKennelAndEnds) {
  const bool bySignal = GetParam();
  const int32_t huntsBefore = game->Kennel[1].Hunts;
  const Point hunt = Middle(layout::kMainScreen[2]);
  const double now = ClockInUse().RawSeconds();
  ScheduleClick(now + 0.05, hunt.x, hunt.y);
  if (bySignal) {
    SetWaitObserver([&] {
      if (game->Hunting && ClockInUse().RawSeconds() > now + 2) {
        SetWaitObserver(nullptr);
        std::raise(SIGTERM);
      }
    });
  } else {
    ScriptEvent close;
    close.time = now + 2;
    close.action = ScriptAction::Close;
    ScheduleInput(close);
  }
  EXPECT_THROW(RunFor(5), ProgramEnded);
  EXPECT_FALSE(game->Hunting);
  EXPECT_TRUE(game->picMain.visible);
  EXPECT_FALSE(game->tmrAmbient.enabled);
  EXPECT_EQ(SavedHunts(2), huntsBefore + 1);
  EXPECT_EQ(SoundHistory().back().path, "audio/wdead.wav");
}

INSTANTIATE_TEST_SUITE_P(Requests, CloseMidHuntTest, ::testing::Values(false, true),
                         [](const auto& info) {
                           return std::string(info.param ? "Sigterm" : "CloseButton");
                         });

struct BrokenMapCase {
  const char* name;
  int bytes;  // -1: no file at all
};

void PrintTo(const BrokenMapCase& c, std::ostream* out) {
  *out << c.name;
}

class BrokenMapTest : public HuntLoopTest, public ::testing::WithParamInterface<BrokenMapCase> {};

TEST_P(BrokenMapTest, RefusesTheHuntWithAMessageAndStaysOnTheMenu) {
  const fs::path map = programDirectory / "field2.map";
  fs::remove(map);
  if (GetParam().bytes >= 0) {
    std::ofstream(map, std::ios::binary) << std::string(size_t(GetParam().bytes), '\0');
  }
  const int32_t huntsBefore = game->Kennel[1].Hunts;
  HuntFor(2, 0.5);
  EXPECT_EQ(MessageHistory(), std::vector<std::string>{MapNotLoadedMessage(2)});
  EXPECT_TRUE(game->picMain.visible);
  EXPECT_FALSE(game->picPlay.visible);
  EXPECT_FALSE(game->Hunting);
  EXPECT_EQ(game->Kennel[1].Hunts, huntsBefore);
  // Like a hunt refused for want of a dog, the ambience keeps playing.
  EXPECT_TRUE(game->tmrAmbient.enabled);
}

INSTANTIATE_TEST_SUITE_P(Maps, BrokenMapTest,
                         ::testing::Values(BrokenMapCase{"Missing", -1}, BrokenMapCase{"Empty", 0},
                                           BrokenMapCase{"Short", 213150},
                                           BrokenMapCase{"AllBlocked", 213160}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
