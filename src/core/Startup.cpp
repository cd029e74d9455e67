#include "core/Startup.h"

#include "core/DisplaySettings.h"
#include "core/SettingKeys.h"
#include "dog/Kennel.h"
#include "platform/Platform.h"
#include "state/GameState.h"
#include "state/JournalFile.h"
#include "state/Numbers.h"
#include "state/Waits.h"

const char* const kFontPromptMessage =
    "Thistlebrook requires a 'Small Font' video driver, or needs to be run in Full Screen "
    "Mode.\r\n"
    "Would you like to play in Full Screen Mode.\r\n"
    "('No' will exit the game, and you will need to load a Small Font video driver before "
    "playing).";

namespace {

constexpr int32_t kSmallFontTwips = 15;
constexpr double kTwipsPerInch = 1440.0;

void MeasureDisplay(GameState& game) {
  const double twipsPerPixel = kTwipsPerInch / ScreenDotsPerInch();
  game.ScreenTwipsX = RoundHalfEven(twipsPerPixel);
  game.ScreenTwipsY = RoundHalfEven(twipsPerPixel);
  // The desktop's size is kept in its own pixels. Going through twips at the
  // rounded twips per pixel would miss it wherever 1440 / dpi is not whole
  // (1920 pixels at 192 dpi would come back as 1800), and the display could
  // then never be given back. The first display mode is the desktop's own
  // size, which in a window of its own differs from the scene it shows.
  DisplayMode desktop{ScreenWidth(), ScreenHeight(), 0, 0, 0};
  ListDisplayMode(0, desktop);
  game.DesktopWidth = desktop.width;
  game.DesktopHeight = desktop.height;
}

void SwitchToFullScreen(GameState& game) {
  SetValue(game.chkFullScreen, 1);
  ChangeResolution(game, 640, 480);
}

// Large fonts need full-screen mode: the player chooses it or leaves.
void CheckFontScale(GameState& game, int32_t twipsPerPixel) {
  if (twipsPerPixel >= kSmallFontTwips) return;
  const MessageAnswer answer =
      ShowMessage(kFontPromptMessage, MessageButtons::YesNo, MessageIcon::Stop);
  if (answer == MessageAnswer::Yes) {
    game.FullScreenMode = 1;
    SwitchToFullScreen(game);
    return;
  }
  Form_Unload(game);
  EndProgram(0);
}

// One card of the intro: it shows for `seconds`, or until a click or key
// skips it.
void ShowIntroCard(GameState& game, float seconds) {
  game.IntroShowing = true;
  game.IntroSkipped = false;
  game.WaitStart = game.clock.Timer();
  for (;;) {
    ProcessEvents();
    if (game.IntroSkipped || game.clock.Timer() - game.WaitStart >= seconds) break;
    IdleUntilNextTick();
  }
  game.IntroShowing = false;
}

}  // namespace

void Form_Load(GameState& game) {
  game.random.SeedAtStartUp();
  MeasureDisplay(game);
  game.FullScreenMode = int16_t(ReadSettingInt("Settings", "FullScreen", 0, "tbk.ini"));
  if (game.FullScreenMode != 0) SwitchToFullScreen(game);
  LoadSoundSettings(game);
  CheckFontScale(game, game.ScreenTwipsX);
  CheckFontScale(game, game.ScreenTwipsY);
  InitLabels(game);
  ShowWindow();
  ShowIntro(game);
  game.FrameTime = 0.5f;
  game.InvertY = 1;
  LoadJournalAtStartUp(game);
  LoadKennelAtStartUp(game);
}

void Form_Resize(GameState& game) {
  if (game.Centred) return;
  RepaintWindow();
  WaitWithoutEvents(game, 1.0f);
  CentreSurfaces(game);
  RepaintWindow();
  SetVisible(game.picMain, true);
  RepaintWindow();
  game.Centred = kTrue;
}

void Form_Unload(GameState& game) {
  PlaySound("audio/wdead.wav", SoundMode::Async);
  if (game.FullScreenMode != 0) ChangeResolution(game, game.DesktopWidth, game.DesktopHeight);
}

void InitLabels(GameState& game) {
  for (int position = 0; position < HotspotCount(); ++position) {
    Hotspot& hotspot = HotspotAt(position);
    hotspot.opaque = false;
    SetCaption(hotspot, "");
    SetEnabled(hotspot, false);
  }
  for (Hotspot& command : game.lblDogCommand) SetEnabled(command, true);
  for (Hotspot& button : game.lblPlayScreen) SetEnabled(button, true);
}

void ShowIntro(GameState& game) {
  LoadPicture(game.picMain, "art/logo1.bmp");
  ShowIntroCard(game, 3.0f);
  LoadPicture(game.picMain, "art/logo2.bmp");
  PlaySound("audio/db1.wav", SoundMode::Async);
  ShowIntroCard(game, 3.0f);
  LoadPicture(game.picMain, "art/if00.bmp");
  for (Hotspot& hotspot : game.lblMainScreen) SetEnabled(hotspot, true);
}
