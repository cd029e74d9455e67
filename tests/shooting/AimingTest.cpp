/*
 * Tests AimGun, FireGun and the pointer helpers on a game scrolled to (880, 320), holding gun 4
 * and three shells, as set up before each test. AimGun turns a pointer position into a pan per
 * frame, a gun position and a shot point. FireGun shoots along the gun's sight line, spends a
 * shell, sets the kick and recoil and starts a sound; the tests read the sounds back from the
 * platform's history. The pointer tests follow a show count that ShowPointer moves by one and
 * returns, and a lock that confines the pointer to a surface.
 */
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "shooting/Aiming.h"
#include "support/HeadlessTest.h"

namespace {

class AimingTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    game->ScrollX = 880;
    game->ScrollY = 320;
    game->MouseSensitivity = 10;
    game->InvertY = 1;
    game->GunChoice = 4;
    game->ShellsLeft = 3;
  }

  // Every sound must be started asynchronously; the paths come back in the order they were
  // started.
  std::vector<std::string> SoundsPlayed() const {
    std::vector<std::string> paths;
    for (const SoundStart& sound : SoundHistory()) {
      EXPECT_EQ(sound.mode, SoundMode::Async) << sound.path;
      paths.push_back(sound.path);
    }
    return paths;
  }
};

TEST_F(AimingTest, PointerSetsPanGunAndAimPoint) {
  // ScrollDX is (x - 320) / sensitivity and ScrollDY is (y - 345) / (sensitivity / 2) times
  // InvertY, so (0, 210) at sensitivity 10 gives -32 and -27. GunX is x - 184. GunY is the row,
  // kept no higher than 210, or 700 - y when inverted, so 700 - 479 = 221.
  const struct {
    float x, y;
    int16_t sensitivity, invertY;
    float scrollDX, scrollDY, gunX, gunY;
  } cases[] = {
      // The centre of the pointer's reach gives no pan.
      {320, 345, 10, 1, 0, 0, 136, 345},
      {320, 345, 7, -1, 0, 0, 136, 355},
      {0, 210, 10, 1, -32, -27, -184, 210},
      {0, 210, 10, -1, -32, 27, -184, 490},
      // Half of 7 is 3.5: the vertical divisor is a real.
      {639, 479, 7, 1, 319.0f / 7, 134 / 3.5f, 455, 479},
      {639, 479, 7, -1, 319.0f / 7, -134 / 3.5f, 455, 221},
      {400, 300, 7, -1, 80.0f / 7, 45 / 3.5f, 216, 400},
      // The gun never rises above row 210.
      {320, 150, 10, 1, 0, -39, 136, 210},
      {320, 150, 10, -1, 0, 39, 136, 550},
      {325.5f, 346.25f, 10, 1, 0.55f, 0.25f, 141.5f, 346.25f},
  };
  for (const auto& c : cases) {
    game->MouseSensitivity = c.sensitivity;
    game->InvertY = c.invertY;
    // AimGun is called repeatedly on the same game, so each case also checks that nothing is left
    // over from the case before it.
    AimGun(*game, c.x, c.y);
    const auto where = ::testing::Message() << "(" << c.x << "," << c.y << ") sensitivity "
                                            << c.sensitivity << " invert " << c.invertY;
    EXPECT_FLOAT_EQ(game->ScrollDX, c.scrollDX) << where;
    EXPECT_FLOAT_EQ(game->ScrollDY, c.scrollDY) << where;
    EXPECT_EQ(game->GunX, c.gunX) << where;
    EXPECT_EQ(game->GunY, c.gunY) << where;
    EXPECT_EQ(game->ShotLocX, 880 + c.x) << where;
    EXPECT_EQ(game->ShotLocY, 320 + c.y) << where;  // aiming follows the pointer's row
  }
}

// A sensitivity of 0 acts as 1, so the divisors are 1 and 0.5: 10 / 1 = 10 across and 10 / 0.5 =
// 20 down.
TEST_F(AimingTest, ZeroSensitivityFromADamagedFilePansAsOne) {
  game->MouseSensitivity = 0;
  AimGun(*game, 330, 355);
  EXPECT_EQ(game->ScrollDX, 10.0f);
  EXPECT_EQ(game->ScrollDY, 20.0f);
}

TEST_F(AimingTest, TheShotGoesToTheGunsSightLine) {
  game->InvertY = -1;
  // With the axis inverted, row 300 puts the gun at 700 - 300 = 400. The shot lands at 880 + 400 =
  // 1280 across and 320 + 400 = 720 down, and the sound matches GunChoice 4.
  AimGun(*game, 400, 300);
  FireGun(*game, 400, 300);
  EXPECT_EQ(game->ShotPending, 1);
  EXPECT_EQ(game->ShotLocX, 1280.0f);
  EXPECT_EQ(game->ShotLocY, 720.0f);  // GunY 400, not the pointer's row 300
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"audio/s4.wav"});
}

TEST_F(AimingTest, TheKickIsThePanRoundedDown) {
  const struct {
    // The kick is the floor of ScrollDX, so -0.4 gives -1 while 0.4 gives 0. The step is the
    // kick's sign, and every shot sets Recoil to 12 and RecoilStep to 1.
    float scrollDX, kick;
    int16_t step;
  } cases[] = {{2.7f, 2, 1},    {0.4f, 0, 0},    {0, 0, 0},
               {-0.4f, -1, -1}, {-2.5f, -3, -1}, {-3, -3, -1}};
  for (const auto& c : cases) {
    game->ShellsLeft = 3;
    game->ScrollDX = c.scrollDX;
    game->Recoil = 0;
    game->RecoilStep = 0;
    FireGun(*game, 320, 345);
    EXPECT_EQ(game->GunKick, c.kick) << c.scrollDX;
    EXPECT_EQ(game->GunKickStep, c.step) << c.scrollDX;
    EXPECT_EQ(game->Recoil, 12) << c.scrollDX;
    EXPECT_EQ(game->RecoilStep, 1) << c.scrollDX;
  }
}

TEST_F(AimingTest, ShellsCountDownAndTheLastOneStartsTheEndTimer) {
  game->GunChoice = 6;
  game->ShellsLeft = 2;
  game->clock.Advance(1.0);
  FireGun(*game, 100, 300);
  EXPECT_EQ(game->ShellsLeft, 1);
  // LastShellTime stays 0 while shells remain and is set to the clock only when the last shell is
  // spent; two one-second advances put it above 1.5.
  EXPECT_EQ(game->LastShellTime, 0.0f);
  game->clock.Advance(1.0);
  FireGun(*game, 100, 300);
  EXPECT_EQ(game->ShellsLeft, 0);
  EXPECT_EQ(game->LastShellTime, game->clock.Timer());
  EXPECT_GT(game->LastShellTime, 1.5f);
  EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"audio/s6.wav", "audio/s6.wav"}));
}

TEST_F(AimingTest, AClickWithNoShellLeftOnlyClicks) {
  // A count of 0 or below only plays the gun's click sound, and every field set below must come
  // through unchanged, including LastShellTime.
  for (int16_t shells : {0, -1}) {
    ClearSoundHistory();
    game->ShellsLeft = shells;
    game->ShotPending = 0;
    game->ScrollDX = 5.5f;
    game->GunY = 400;
    game->ShotLocX = 1;
    game->ShotLocY = 2;
    game->GunKick = 3;
    game->GunKickStep = 1;
    game->Recoil = 4;
    game->RecoilStep = 1;
    game->LastShellTime = 7.5f;
    game->clock.Advance(1.0);
    FireGun(*game, 100, 300);
    EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"audio/k4.wav"});
    EXPECT_EQ(game->ShellsLeft, shells);
    EXPECT_EQ(game->ShotPending, 0);
    EXPECT_EQ(game->ShotLocX, 1.0f);
    EXPECT_EQ(game->ShotLocY, 2.0f);
    EXPECT_EQ(game->GunKick, 3.0f);
    EXPECT_EQ(game->GunKickStep, 1);
    EXPECT_EQ(game->Recoil, 4);
    EXPECT_EQ(game->RecoilStep, 1);
    EXPECT_EQ(game->LastShellTime, 7.5f);
  }
}

TEST_F(AimingTest, HideAndShowMoveTheCountAcrossZero) {
  // From any count, hiding ends just below 0 and showing at 0.
  for (int up = 0; up < 3; ++up) ShowPointer(true);
  HideMouse();
  EXPECT_EQ(ShowPointer(false), -2);  // HideMouse had left -1
  ShowMouse();
  EXPECT_EQ(ShowPointer(true), 1);  // ShowMouse had left 0
  ShowPointer(false);
  HideMouse();
  EXPECT_EQ(ShowPointer(true), 0);  // -1 after one more hide call
}

TEST_F(AimingTest, LockMouseConfinesThePointerToTheSceneBelowRow210) {
  Surface scene;
  scene.left = 192;
  scene.top = 144;
  LockMouse(scene);
  EXPECT_EQ(ShowPointer(true), 0);  // the count was -1: hidden
  ShowPointer(false);
  // While locked, the pointer is clamped to the scene's left to left + 639 and top + 210 to top +
  // 479, so (0, 0) becomes (192, 354).
  SetPointerPosition(0, 0);
  EXPECT_EQ(PointerPosition().x, 192);
  EXPECT_EQ(PointerPosition().y, 144 + 210);
  SetPointerPosition(5000, 5000);
  EXPECT_EQ(PointerPosition().x, 192 + 639);  // right and bottom edges outside
  EXPECT_EQ(PointerPosition().y, 144 + 479);

  // Unlocking shows the pointer again and stops the clamping.
  UnlockMouse();
  EXPECT_EQ(ShowPointer(false), -1);  // the count was 0: shown
  ShowPointer(true);
  SetPointerPosition(10, 20);
  EXPECT_EQ(PointerPosition().x, 10);
  EXPECT_EQ(PointerPosition().y, 20);
}

}  // namespace
