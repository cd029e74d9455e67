/*
 * Tests the shooting scene that opens when a found covey flushes beside the hunter. The fixture
 * places covey 3 on tile 60,60, due to flush, with the hunter on the next tile and a habitat tile
 * at 45,47. Every key-down event goes through a handler that first records a Snapshot of the
 * window, then runs the optional onKey hook, then dispatches the event. RunScene schedules an Esc
 * and opens the scene, which runs its own loop until Esc or its own end. DrawLaunch replays each
 * bird's random draws so a seeded source predicts the flock, and the plain tests check the opening
 * wipe and bird sheet scaling.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "birds/Coveys.h"
#include "core/EventDispatch.h"
#include "core/HuntPhases.h"
#include "core/StoredPictures.h"
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "shooting/SheetScaling.h"
#include "shooting/ShootingScene.h"
#include "state/GameState.h"
#include "state/Numbers.h"
#include "state/SheetLayout.h"
#include "support/HeadlessTest.h"

namespace {

// Index of the found covey in Coveys.
constexpr int kCovey = 3;
// The covey's tile on both axes.
constexpr int kCoveyTile = 60;
// The habitat tile the escaped covey is expected to walk to, as checked after Esc.
constexpr int kHabitatX = 45;
constexpr int kHabitatY = 47;
// Length of one clock tick: the shell-time checks round times down to multiples of it.
constexpr double kTick = 1 / 18.2;
// Length of one scene frame at thirty frames a second.
constexpr double kFrame = 1 / 30.0;

// What the window looked like when an event arrived during the scene.
struct Snapshot {
  int16_t huntPhase = 0;
  bool timerEnabled = true;
  bool anyHotspotShown = true;
  int pointerCount = 0;
  Point pointerPulledTo;
  std::vector<uint32_t> sprites;
};

// Loads a picture at its own size, naming the path on failure, so restored surfaces can be
// compared with a fresh load.
std::vector<uint32_t> LoadedPixels(const std::string& path) {
  Surface surface;
  surface.takesPictureSize = true;
  EXPECT_TRUE(LoadPicture(surface, path)) << path;
  return surface.pixels;
}

class ShootingSceneTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LoadStoredPictures(*game);
    SetVisible(game->picMain, false);
    SetVisible(game->picPlay, true);
    game->HuntArea = 1;
    game->GunChoice = 1;
    game->DogChoice = 2;
    game->MouseSensitivity = 10;
    game->InvertY = 1;
    // Scales each frame's movement: with 0.5, one frame moves a bird by half its velocity.
    game->FrameTime = 0.5f;
    LoadPicture(game->picTile, "art/ts01.bmp");
    LoadPicture(game->picSprites, "art/hs02.bmp");
    SetEnabled(game->tmrAmbient, true);
    SetInterval(game->tmrAmbient, 1000);
    PlaceCovey(4);
    // Gives the flown-off covey a habitat tile to move to.
    game->FieldMap(kHabitatX, kHabitatY).Habitat = 1;
    game->FoundCovey = kCovey;
    game->HunterX = kCoveyTile + 1;
    game->HunterY = kCoveyTile;
    game->HuntPhase = PhaseFlushDue;
    // A fixed seed makes the flock's draws repeatable.
    game->random.Seed(11);
    GameState* state = game.get();
    SetEventHandler([this, state](const ControlEvent& event) {
      // Watch runs before onKey and dispatch, so the snapshot shows the scene as it was before the
      // hook or the key changed anything.
      if (event.kind == EventKind::KeyDown) Watch(*state);
      if (onKey && event.kind == EventKind::KeyDown) onKey(*state);
      DispatchEvent(*state, event);
    });
  }

  // The found covey, due to flush, beside the hunter.
  void PlaceCovey(int16_t count) {
    Covey& covey = game->Coveys[kCovey];
    covey.TileX = covey.TileY = kCoveyTile;
    covey.Species = 3;
    covey.Found = kTrue;
    covey.Count = count;
    covey.Mode = CoveySettled;
    game->HuntPhase = PhaseFlushDue;
    // Restarts the virtual clock so each case's scene starts at zero, as the timing checks expect.
    game->clock.ResetVirtual();
  }

  void Watch(GameState& state) {
    Snapshot snapshot;
    snapshot.huntPhase = state.HuntPhase;
    snapshot.timerEnabled = state.tmrAmbient.enabled;
    // Starts false; any enabled or visible hotspot in either group sets it.
    snapshot.anyHotspotShown = false;
    for (const Hotspot& hotspot : state.lblDogCommand) {
      snapshot.anyHotspotShown |= hotspot.enabled || hotspot.visible;
    }
    for (const Hotspot& hotspot : state.lblPlayScreen) {
      snapshot.anyHotspotShown |= hotspot.enabled || hotspot.visible;
    }
    snapshot.pointerCount = PointerCount();
    snapshot.pointerPulledTo = PointerSentToCorner();
    snapshot.sprites = state.picSprites.pixels;
    snapshots.push_back(std::move(snapshot));
  }

  // Runs a scene that Esc ends at `escapeAt` seconds unless it ends first,
  // in the shooting phase the hunt loop opens it in.
  void RunScene(double escapeAt = 30) {
    // The Esc is scheduled first because DrawShootingScreen runs the scene's loop and only returns
    // when the scene ends.
    ScheduleKey(escapeAt, "escape");
    MoveToShooting(*game);
    DrawShootingScreen(*game);
  }

  std::vector<Snapshot> snapshots;
  std::function<void(GameState&)> onKey;
};

// The launch as the rules draw it: X, plumage, direction, speed, angle.
struct Launch {
  float x = 0;
  int16_t plumageRow = 0;
  int16_t columnBase = 0;
  float speed = 0;
  int angle = 0;
};

// Five draws per bird, in this order: x in [1000,1200), plumage row, direction, speed in [6,10)
// and angle 10 to 54. For example, a draw of 0.5 gives x 1100 and angle floor(22.5)+10 = 32.
Launch DrawLaunch(RandomSource& random) {
  Launch launch;
  launch.x = random.Next() * 200 + 1000;
  // A draw of 0.5 or more floors to 1 and picks row 0; below 0.5 it picks 256.
  launch.plumageRow = int16_t(FloorToInt(random.Next() * 2) == 1 ? 0 : 256);
  launch.columnBase = int16_t(FloorToInt(random.Next() * 2) == 1 ? 0 : 576);
  launch.speed = random.Next() * 4 + 6;
  launch.angle = FloorToInt(random.Next() * 45) + 10;
  return launch;
}

TEST_F(ShootingSceneTest, BirdSizeFollowsTheDistanceToTheCovey) {
  struct Case {
    const char* name;
    int hunterX, hunterY;
    int16_t distX, distY;
    int birdSize;
  };
  // FlushDist is the tile distance minus one, capped at 8. A hunter 1 tile off gives 0, the
  // covey's own tile gives -1, 9 tiles gives 8, and 20 and 12 both give 8. The bird size falls
  // from 66 to 48 as the distance grows.
  const Case cases[] = {
      {"neighbouring tile", kCoveyTile + 1, kCoveyTile - 1, 0, 0, 64},
      {"on the covey's tile", kCoveyTile, kCoveyTile, -1, -1, 66},
      {"nine tiles away", kCoveyTile - 9, kCoveyTile, 8, -1, 48},
      {"far off on both axes", kCoveyTile + 20, kCoveyTile - 12, 8, 8, 48},
      {"five rows away", kCoveyTile + 2, kCoveyTile + 5, 1, 4, 56},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    snapshots.clear();
    PlaceCovey(4);
    game->HunterX = int16_t(c.hunterX);
    game->HunterY = int16_t(c.hunterY);
    // Starts each case from the field sheet.
    LoadPicture(game->picSprites, "art/hs02.bmp");

    // The Esc at 0.2 s produces the snapshot that holds the sheet in use during the scene.
    RunScene(0.2);

    EXPECT_EQ(game->FlushDistX, c.distX);
    EXPECT_EQ(game->FlushDistY, c.distY);
    Surface expected;
    expected.takesPictureSize = true;
    ASSERT_TRUE(LoadPicture(expected, "art/bs3.bmp"));
    ScaleBirdSheet(expected, c.birdSize);
    ASSERT_FALSE(snapshots.empty());
    // The sheet shown during the scene is bs3 scaled to the case's bird size.
    EXPECT_TRUE(snapshots.front().sprites == expected.pixels);
  }
}

TEST_F(ShootingSceneTest, GunSixHoldsTwoShellsTheOthersThree) {
  for (const int gun : {1, 2, 3, 4, 5, 6}) {
    SCOPED_TRACE("gun " + std::to_string(gun));
    PlaceCovey(4);
    game->GunChoice = int16_t(gun);
    // Zeroed so the count seen afterwards must come from the scene.
    game->ShellsLeft = 0;
    RunScene(0.1);
    EXPECT_EQ(game->ShellsLeft, gun == 6 ? 2 : 3);
  }
}

TEST_F(ShootingSceneTest, FlockLaunchesWithTheDrawsInOrder) {
  for (const uint32_t seed : {1u, 42u, 977u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    PlaceCovey(7);
    game->FrameTime = 0.5f;
    // Zeroed so one frame's advance shows as Frame 1.
    for (FlushBird& bird : game->Flock) bird.Frame = 0;
    RandomSource random;
    random.Seed(seed);
    std::array<Launch, 8> launches;
    // Launches are indexed 1 to 7 to match Flock, whose slot 0 is not used here.
    for (int i = 1; i <= 7; ++i) launches[size_t(i)] = DrawLaunch(random);
    // The game's source gets the same seed, so its draws match the launches drawn above.
    game->random.Seed(seed);

    // The Esc at time 0 lets only the first frame run.
    RunScene(0);  // one frame: each bird has moved once, by half a step

    for (int i = 1; i <= 7; ++i) {
      SCOPED_TRACE("bird " + std::to_string(i));
      const Launch& launch = launches[size_t(i)];
      const FlushBird& bird = game->Flock[size_t(i)];
      const double radians = launch.angle * kGamePi / 180;
      const bool left = launch.columnBase == 0;
      // Birds with column base 0 fly left, so vx is negative. For angle 30 and speed 8, vx = ±6.93
      // and vy = -4, so after half a step Y = 724 - 2 = 722.
      const float vx = float(std::cos(radians) * launch.speed * (left ? -1 : 1));
      const float vy = float(-std::sin(radians) * launch.speed);
      EXPECT_GE(launch.x, 1000.0f);
      EXPECT_LT(launch.x, 1200.0f);
      EXPECT_GE(launch.angle, 10);
      EXPECT_LE(launch.angle, 54);
      EXPECT_EQ(bird.State, 1);
      EXPECT_EQ(bird.Species, 3);
      EXPECT_EQ(bird.PlumageRow, launch.plumageRow);
      EXPECT_EQ(bird.ColumnBase, launch.columnBase);
      EXPECT_FLOAT_EQ(bird.FrameInterval, 0.01f);
      // Exact float equality: the test repeats the same float arithmetic it expects the scene to
      // use.
      EXPECT_EQ(bird.VX, vx);
      EXPECT_EQ(bird.VY, vy);
      EXPECT_EQ(bird.X, launch.x + vx * 0.5f);
      EXPECT_EQ(bird.Y, 724 + vy * 0.5f);
      EXPECT_EQ(bird.Frame, 1);
      if (launch.angle != 15) {
        // Below 15 degrees the climb row is 128, from 16 to 30 it is 64, and above 30 it is 0. For
        // example, 40 degrees gives 0. Exactly 15 is checked in the next test.
        const int16_t band = launch.angle < 15 ? 128 : launch.angle <= 30 ? 64 : 0;
        EXPECT_EQ(bird.ClimbRow, band);
      }
    }
  }
}

// Fifteen degrees is in no climb band: the record keeps its row.
TEST_F(ShootingSceneTest, FifteenDegreesKeepsTheLastClimbRow) {
  uint32_t seed = 0;
  // Searches seeds from 0 for the first one whose first bird draws angle 15.
  for (;; ++seed) {
    RandomSource random;
    random.Seed(seed);
    if (DrawLaunch(random).angle == 15) break;
  }
  // A single bird, so only one launch is drawn.
  game->Coveys[kCovey].Count = 1;
  // Preset so an untouched row is visible afterwards.
  game->Flock[1].ClimbRow = 77;
  game->random.Seed(seed);
  RunScene(0);
  EXPECT_EQ(game->Flock[1].ClimbRow, 77);
}

TEST_F(ShootingSceneTest, SceneStartsTheFlushSoundByCovey) {
  for (const int16_t count : {1, 2, 3, 7}) {
    SCOPED_TRACE("birds " + std::to_string(count));
    PlaceCovey(count);
    ClearSoundHistory();
    RunScene(0.1);
    ASSERT_FALSE(SoundHistory().empty());
    // More than two birds start f2, and one or two start f1.
    EXPECT_EQ(SoundHistory().front().path, count > 2 ? "audio/f2.wav" : "audio/f1.wav");
    EXPECT_EQ(SoundHistory().front().mode, SoundMode::Async);
  }
}

TEST_F(ShootingSceneTest, DuringTheSceneThePanelIsOffAndThePointerHeld) {
  RunScene(1.0);
  // The only key is the Esc, so there is exactly one snapshot.
  ASSERT_EQ(snapshots.size(), 1u);
  const Snapshot& during = snapshots.front();
  EXPECT_EQ(during.huntPhase, PhaseShooting);
  EXPECT_FALSE(during.timerEnabled);
  EXPECT_FALSE(during.anyHotspotShown);
  // The pointer count is negative during the scene, against non-negative after it.
  EXPECT_LT(during.pointerCount, 0);
  EXPECT_EQ(during.pointerPulledTo.x, game->picPlay.left);
  EXPECT_EQ(during.pointerPulledTo.y, game->picPlay.top + 210);
  // Starting the scene clears the covey's Found flag.
  EXPECT_EQ(game->Coveys[kCovey].Found, kFalse);
}

// The scene's start repaints the window: the hunting surface shows its
// stored panel picture again, so the opening wipe grows over the panel and
// not over the last field frame drawn on it.
TEST_F(ShootingSceneTest, TheSceneOpensOverThePanelPicture) {
  // Moves the panel to the window origin so the 640x480 window read lines up with it.
  MoveSurface(game->picPlay, 0, 0);
  // Fills the pixels with a colour the stored picture lacks and marks them dirty. If the scene
  // drew over these pixels instead of the picture, the first present would differ.
  game->picPlay.pixels.assign(game->picPlay.pixels.size(), 0x123456);
  game->picPlay.dirty = true;
  std::vector<uint32_t> firstShown;
  SetPresentObserver([&] {
    // Keeps only the first presented frame.
    if (firstShown.empty()) firstShown = ReadWindowPixels(Rect{0, 0, 640, 480});
  });
  RunScene(1);
  EXPECT_TRUE(firstShown == game->picPlay.picture);
}

TEST_F(ShootingSceneTest, EscapeKeepsTheSurvivorsAndTheCoveyFliesAway) {
  RunScene(0.5);

  // The scene ends within one frame of the Esc time.
  EXPECT_LE(ClockInUse().RawSeconds(), 0.5 + kFrame + 1e-9);
  const Covey& covey = game->Coveys[kCovey];
  EXPECT_EQ(covey.Count, 4);
  EXPECT_EQ(covey.TileX, kHabitatX);
  EXPECT_EQ(covey.TileY, kHabitatY);
  EXPECT_EQ(covey.Mode, CoveyWalking);
}

TEST_F(ShootingSceneTest, CoveyShotOutStaysWhereItWas) {
  // Set at the Esc key: hitting 4 of the 4 birds leaves none to fly away.
  onKey = [](GameState& state) { state.BirdsHit = 4; };
  RunScene(0.5);
  const Covey& covey = game->Coveys[kCovey];
  EXPECT_EQ(covey.Count, 0);
  EXPECT_EQ(covey.TileX, kCoveyTile);
  EXPECT_EQ(covey.TileY, kCoveyTile);
  EXPECT_EQ(covey.Mode, CoveySettled);
}

TEST_F(ShootingSceneTest, FieldSurfacesAndPointerComeBackAfterTheScene) {
  RunScene(0.5);

  // After the scene, the work surface is back at field size and the landscape picture is freed.
  EXPECT_EQ(game->picWork.width, sheet::kFieldWorkSize);
  EXPECT_EQ(game->picWork.height, sheet::kFieldWorkSize);
  EXPECT_TRUE(game->picLandscape.picture.empty());
  EXPECT_TRUE(game->picTile.pixels == LoadedPixels("art/ts01.bmp"));
  EXPECT_TRUE(game->picSprites.pixels == LoadedPixels("art/hs02.bmp"));
  EXPECT_FALSE(game->picPlay.picture.empty());
  // A cleared copy shows what the panel should hold once it has been repainted from its picture.
  Surface panel = game->picPlay;
  ClearSurface(panel);
  EXPECT_TRUE(game->picPlay.pixels == panel.pixels);
  EXPECT_GE(PointerCount(), 0);
  // Setting the position and reading it back shows the pointer is no longer held.
  SetPointerPosition(3, 4);
  EXPECT_EQ(PointerPosition().x, 3);
  EXPECT_EQ(PointerPosition().y, 4);
}

TEST_F(ShootingSceneTest, WindowClosingMidSceneStillFreesThePointer) {
  ScriptEvent closing;
  closing.time = 0.5;
  closing.action = ScriptAction::Close;
  ScheduleInput(closing);
  // Closing the window throws ProgramEnded out of the scene, and the pointer must still be
  // released.
  EXPECT_THROW(RunScene(5), ProgramEnded);
  EXPECT_GE(PointerCount(), 0);
  SetPointerPosition(3, 4);
  EXPECT_EQ(PointerPosition().y, 4);
}

TEST_F(ShootingSceneTest, SceneEndsJustOverTwoSecondsAfterTheLastShell) {
  game->GunChoice = 6;
  ScheduleClick(0.2, 320, 300);
  ScheduleClick(0.3, 320, 300);
  // Gun 6 holds two shells, so the third click only plays k6.
  ScheduleClick(0.4, 320, 300);  // no shell left: only the click
  RunScene(10);

  EXPECT_EQ(game->ShellsLeft, 0);
  // The shell time is rounded down to a tick: floor(0.3/0.05495) = 5 gives about 0.2747 s. The
  // scene must then end after 2.2747 s and within a tick and a frame of it.
  const double lastShell = std::floor(0.3 / kTick) * kTick;
  EXPECT_NEAR(game->LastShellTime, lastShell, 1e-4);
  EXPECT_GT(ClockInUse().RawSeconds(), lastShell + 2);
  EXPECT_LE(ClockInUse().RawSeconds(), lastShell + 2 + kTick + kFrame + 1e-6);
  ASSERT_GE(SoundHistory().size(), 4u);
  // Sound 0 is the flush sound, so the shots start at index 1.
  EXPECT_EQ(SoundHistory()[1].path, "audio/s6.wav");
  EXPECT_EQ(SoundHistory()[2].path, "audio/s6.wav");
  EXPECT_EQ(SoundHistory()[3].path, "audio/k6.wav");
}

TEST_F(ShootingSceneTest, SceneEndsWhenEveryBirdHasFlownOff) {
  game->Coveys[kCovey].Count = 2;
  // The Esc at 30 s never arrives, so no snapshot is taken and the scene ends on its own.
  RunScene(30);

  EXPECT_LT(ClockInUse().RawSeconds(), 15);
  EXPECT_TRUE(snapshots.empty());
  EXPECT_EQ(game->Flock[1].State, 0);
  EXPECT_EQ(game->Flock[2].State, 0);
  // No bird was hit, so the count is unchanged.
  EXPECT_EQ(game->Coveys[kCovey].Count, 2);
}

// Thirty frames take about a second of the clock, whatever the machine.
TEST_F(ShootingSceneTest, LoopRunsAtThirtyFramesASecond) {
  game->Coveys[kCovey].Count = 7;
  RunScene(3.0);
  // FrameTime settles near one second, within a tick, matching thirty frames of 1/30 s.
  EXPECT_NEAR(game->FrameTime, 1.0, kTick + 1e-4);
  EXPECT_GE(ClockInUse().RawSeconds(), 3.0);
  EXPECT_LE(ClockInUse().RawSeconds(), 3.0 + kFrame + 1e-9);
}

TEST_F(ShootingSceneTest, RunsWithoutItsPicturesAndSounds) {
  // With the art and audio entries removed, the scene still runs and restores the field state.
  std::filesystem::remove(programDirectory / "art");
  std::filesystem::remove(programDirectory / "audio");
  RunScene(0.5);
  EXPECT_EQ(game->picWork.width, sheet::kFieldWorkSize);
  EXPECT_GE(PointerCount(), 0);
}

// On a surface larger than the scene the wipe's last rectangle shows: it
// reaches 43 columns past the scene on both sides and 2 rows past it.
TEST(OpeningWipeTest, GrowsFromTheMiddleToItsLastRectangle) {
  constexpr int kWidth = 700;
  constexpr int kHeight = 500;
  constexpr uint32_t kBefore = 0xABCDEFu;
  Surface from;
  from.width = kWidth;
  from.height = kHeight;
  from.pixels.resize(size_t(kWidth) * kHeight);
  // Each pixel holds its own index as colour, so a copy from the wrong place would show.
  for (size_t i = 0; i < from.pixels.size(); ++i) from.pixels[i] = uint32_t(i) & 0xFFFFFFu;
  Surface onto = from;
  onto.pixels.assign(onto.pixels.size(), kBefore);

  OpeningWipe(onto, from);

  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // Inside 683 columns and 482 rows the pixels come from `from`; everything else keeps its old
      // colour.
      const bool wiped = x < 683 && y < 482;
      ASSERT_EQ(PixelAt(onto, x, y), wiped ? PixelAt(from, x, y) : kBefore) << x << "," << y;
    }
  }
}

// A sheet with a uniform red bird square in one cell and its mask below.
Surface SquareBirdSheet() {
  Surface sheet;
  sheet.width = kBirdSheetWidth;
  sheet.height = kBirdSheetHeight;
  sheet.pixels.assign(size_t(sheet.width) * size_t(sheet.height), 0);
  // The lower half is the mask, white where there is no bird. Rows are indexed with a width of
  // 1152.
  for (int y = 512; y < 1024; ++y) {
    for (int x = 0; x < 1152; ++x) sheet.pixels[size_t(y) * 1152 + size_t(x)] = 0xFFFFFFu;
  }
  // A 43x30 red square at 7,13, with black mask pixels 512 rows below it.
  for (int y = 13; y < 43; ++y) {
    for (int x = 7; x < 50; ++x) {
      sheet.pixels[size_t(y) * 1152 + size_t(x)] = 0xFF0000u;
      sheet.pixels[size_t(y + 512) * 1152 + size_t(x)] = 0;
    }
  }
  return sheet;
}

TEST(SheetScalingTest, FullSizeCellsAreLeftAsTheyAre) {
  Surface sheet = SquareBirdSheet();
  const std::vector<uint32_t> before = sheet.pixels;
  // At size 64 the cells are full size.
  ScaleBirdSheet(sheet, 64);
  EXPECT_TRUE(sheet.pixels == before);
}

TEST(SheetScalingTest, AreaScaleAveragesTheCoveredPixels) {
  const std::vector<uint32_t> pixels = {0x000000u, 0x0000FFu, 0x00FF00u, 0xFF0000u,
                                        0x000000u, 0x0000FFu, 0x00FF00u, 0xFF0000u};
  // Each output pixel averages a 2x2 block of the 4x2 input. For the left block, blue is
  // (0+255+0+255)/4 = 127.5, which gives 0x80. The right block gives 0x80 each for red and green.
  EXPECT_EQ(AreaScale(pixels.data(), 4, 2, 4, 2, 1), (std::vector<uint32_t>{0x000080u, 0x808000u}));
  // A zero dimension yields no pixels.
  EXPECT_TRUE(AreaScale(pixels.data(), 0, 2, 4, 2, 1).empty());
}

// Scaled masks stay pure black or white, and the bird keeps its own colour
// up to its edge, so drawing leaves neither a dark nor a light fringe.
TEST(SheetScalingTest, ScaledMasksAreSharpAndImagesKeepTheirColour) {
  for (const int size : {48, 56, 66}) {
    SCOPED_TRACE("bird size " + std::to_string(size));
    Surface sheet = SquareBirdSheet();
    ScaleBirdSheet(sheet, size);
    // The image half is 8*size rows, capped at 512. At 66 that is 528 rows, so the mask rows past
    // 1024 are skipped.
    const int half = std::min(8 * size, 512);
    int covered = 0;
    for (int y = 0; y < half; ++y) {
      for (int x = 0; x < std::min(18 * size, 1152); ++x) {
        if (y + 8 * size >= 1024) continue;  // the mask is cut off
        const uint32_t image = sheet.pixels[size_t(y) * 1152 + size_t(x)];
        const uint32_t mask = sheet.pixels[size_t(y + 8 * size) * 1152 + size_t(x)];
        ASSERT_TRUE(mask == 0 || mask == 0xFFFFFFu) << x << "," << y;
        ASSERT_EQ(image, mask == 0 ? 0xFF0000u : 0u) << x << "," << y;
        covered += mask == 0;
      }
    }
    // The square's area scales by (size/64) squared, with about one pixel of edge as tolerance. At
    // size 48 this is 725.6 ± 56.75.
    const double area = 43.0 * 30.0 * size * size / (64.0 * 64.0);
    EXPECT_NEAR(covered, area, 43.0 * size / 64 + 30.0 * size / 64 + 2);
  }
}

TEST_F(ShootingSceneTest, RealBirdSheetMasksStayPure) {
  for (const int size : {48, 66}) {
    SCOPED_TRACE("bird size " + std::to_string(size));
    Surface sheet;
    sheet.takesPictureSize = true;
    ASSERT_TRUE(LoadPicture(sheet, "art/bs1.bmp"));
    ScaleBirdSheet(sheet, size);
    // Mask rows start 8*size rows below the image, and a white mask pixel must have a black image
    // pixel above it.
    for (int y = 8 * size; y < std::min(16 * size, sheet.height); ++y) {
      for (int x = 0; x < std::min(18 * size, sheet.width); ++x) {
        const uint32_t mask = sheet.pixels[size_t(y) * size_t(sheet.width) + size_t(x)];
        ASSERT_TRUE(mask == 0 || mask == 0xFFFFFFu) << x << "," << y;
        if (mask == 0xFFFFFFu) {
          ASSERT_EQ(sheet.pixels[size_t(y - 8 * size) * size_t(sheet.width) + size_t(x)], 0u);
        }
      }
    }
  }
}

}  // namespace
