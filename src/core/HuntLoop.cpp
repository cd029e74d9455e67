#include "core/HuntLoop.h"

#include "birds/Coveys.h"
#include "core/HuntFrames.h"
#include "core/HuntPhases.h"
#include "dog/Kennel.h"
#include "field/FieldView.h"
#include "field/MapFile.h"
#include "hunter/InitHunter.h"
#include "platform/Platform.h"
#include "state/GameState.h"
#include "state/Journal.h"
#include "state/Numbers.h"
#include "state/SheetLayout.h"

const char* const kChooseDogMessage = " Please select a Dog first";
const char* const kChooseGunMessage = " Please select a Gun first";

namespace {

constexpr int kWindDirections = 8;
constexpr int kFieldSize = sheet::kFieldWorkSize;
// A frame's events run until the clock has moved on by more than this; on
// the game's ticking clock that is the next tick.
constexpr float kFrameSeconds = 0.01f;
constexpr double kSummarySeconds = 3.0;

bool ChoicesMade(const GameState& game) {
  if (game.DogChoice == 0) {
    ShowMessage(kChooseDogMessage, MessageButtons::Ok, MessageIcon::None);
    return false;
  }
  if (game.GunChoice == 0) {
    ShowMessage(kChooseGunMessage, MessageButtons::Ok, MessageIcon::None);
    return false;
  }
  return true;
}

void ShowHuntingScreen(GameState& game) {
  SetVisible(game.picMain, false);
  SetVisible(game.picPlay, true);
  // A hunt left from the map view would otherwise leave the map and the
  // view button's "Field View" face on the panel for the next one.
  ClearSurface(game.picPlay);
  ResizeSurface(game.picWork, kFieldSize, kFieldSize);
  ClearPicture(game.picLandscape);
  LoadPicture(game.picTile, "art/ts0" + std::to_string(game.HuntArea) + ".bmp");
  LoadPicture(game.picSprites, "art/hs0" + std::to_string(game.DogChoice) + ".bmp");
}

void ShowMainMenuAgain(GameState& game) {
  SetVisible(game.picPlay, false);
  SetVisible(game.picMain, true);
  MoveToFieldView(game);
}

// Loads the area and places everyone on it. A map that is missing or cannot
// be played sends the player back to the menu with a message instead.
bool PrepareArea(GameState& game) {
  if (!MapLoad(game, game.HuntArea)) {
    ShowMainMenuAgain(game);
    ShowMessage(MapNotLoadedMessage(game.HuntArea), MessageButtons::Ok, MessageIcon::Exclamation);
    return false;
  }
  // A hunt left during a walk keeps its route marks; cleared here, they
  // cannot send the new hunter a step from his start tile.
  game.PathMark.cells.fill(0);
  InitHunter(game);
  InitDog(game);
  InitCoveys(game, game.HuntArea);
  return true;
}

// The menu's first frame after a hunt says, under the menu, how it went.
void ShowHuntSummary(const GameState& game) {
  if (game.journal.Hunts.empty()) return;
  ShowNotice(HuntSummaryText(game.journal.Hunts.back()), kSummarySeconds, NoticePlace::Bottom);
}

void WaitForNextFrame(GameState& game) {
  for (;;) {
    ProcessEvents();
    if (game.clock.Timer() - game.FrameStart > kFrameSeconds) return;
    IdleUntilNextTick();
  }
}

}  // namespace

std::string MapNotLoadedMessage(int area) {
  const std::string number = std::to_string(area);
  return "Hunting area " + number + " could not be loaded: its map file field" + number +
         ".map is missing or damaged.";
}

void RunHuntFrame(GameState& game) {
  game.FrameStart = game.clock.Timer();
  if (game.HunterWalking) {
    MovePlayer(game);
  } else {
    DrawFieldMap(game);
  }
  WaitForNextFrame(game);
}

void RunHunt(GameState& game, int index) {
  // The menu shows again as soon as Exit is pressed, while the hunt's last
  // frame still runs and handles events: a click on a hunting area then must
  // not start a second hunt inside the first.
  if (game.HuntUnderWay) return;
  SetEnabled(game.tmrAmbient, true);
  game.HuntArea = int16_t(index - 1);
  if (!ChoicesMade(game)) return;
  ShowHuntingScreen(game);
  MoveToFieldView(game);
  game.WindDir = int16_t(FloorToInt(game.random.Next() * kWindDirections));
  if (!PrepareArea(game)) return;
  JournalHuntStarted(game);
  game.Hunting = kTrue;
  game.HuntUnderWay = true;
  while (game.Hunting) RunHuntFrame(game);
  game.HuntUnderWay = false;
  // A window closed during the hunt has ended its record already.
  const bool recorded = game.journal.HuntOpen;
  JournalHuntEnded(game);
  if (recorded) ShowHuntSummary(game);
  DataSave(game);
  SetEnabled(game.tmrAmbient, false);
}
