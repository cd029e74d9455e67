/*
 * Sends each window event to its control's handler by control id. While the intro shows, a click
 * or a skip key sets IntroSkipped and goes no further; every other event is still dispatched as
 * usual. The main window gets its resize, close, key and focus events. The two check boxes, the
 * ambient timer and the menu and hunting screen controls each act only on the event kinds they
 * test for. Events of any other kind, or for an unknown control, are dropped.
 */
#include "core/EventDispatch.h"

#include "core/DisplaySettings.h"
#include "core/HuntPhases.h"
#include "core/Keys.h"
#include "core/MenuRouting.h"
#include "core/PanelButtons.h"
#include "core/Pause.h"
#include "core/PlayScreenMouse.h"
#include "core/Startup.h"
#include "core/WindowClose.h"
#include "dog/DogCommands.h"
#include "dog/Kennel.h"
#include "field/AmbientSounds.h"
#include "hunter/WalkOrders.h"
#include "menus/JournalScreen.h"
#include "menus/MenuScreens.h"
#include "shooting/GunAdjustment.h"
#include "shooting/GunScreen.h"
#include "state/GameState.h"

namespace {

// Losing focus pauses the game; the window's other event kinds are ignored.
void WindowEvent(GameState& game, const ControlEvent& event) {
  switch (event.kind) {
    case EventKind::Resize:
      Form_Resize(game);
      break;
    case EventKind::Unload:
      WindowCloseRequested(game);
      break;
    case EventKind::KeyDown:
      Form_KeyDown(game, event.keyCode, event.shift);
      break;
    case EventKind::KeyPress:
      Form_KeyPress(game, event.character);
      break;
    case EventKind::FocusLost:
      PauseGame(game);
      break;
    default:
      break;
  }
}

// A click anywhere, Esc, Space or Return moves the intro on to its next card.
bool SkipsIntroCard(const ControlEvent& event) {
  if (event.kind == EventKind::MouseDown) return true;
  // Alt+Enter switches full screen, during the intro too.
  if (event.kind != EventKind::KeyDown || (event.shift & kAltKey) != 0) return false;
  return event.keyCode == kKeyEscape || event.keyCode == kKeySpace || event.keyCode == kKeyReturn;
}

bool InsideCheckBox(const CheckBox& checkBox, const ControlEvent& event) {
  // Coordinates are relative to the box and the test is half-open: with a width of 20, x = 19
  // counts and x = 20 does not, so a release just off the box does nothing.
  return event.x >= 0 && event.y >= 0 && event.x < checkBox.rect.width &&
         event.y < checkBox.rect.height;
}

bool Pressed(const ControlEvent& event) {
  // Only MouseDown counts; Click and MouseUp are separate kinds handled by other controls.
  return event.kind == EventKind::MouseDown;
}

// On the journal a click anywhere but its turned corner leaves it.
void MainPicturePressed(GameState& game, const ControlEvent& event) {
  if (game.CurrentScreen == ScreenJournal) {
    LeaveJournal(game);
  } else {
    picMain_MouseDown(game, event.button);
  }
}

void MenuEvent(GameState& game, const ControlEvent& event) {
  // One event has one kind, so a control that tests both press and move runs at most one handler
  // per event.
  switch (event.control) {
    case kLblMainScreen:
      if (Pressed(event)) MainScreenPressed(game, event.index);
      if (event.kind == EventKind::MouseMove) lblMainScreen_MouseMove(game, event.index);
      break;
    case kPicMain:
      if (Pressed(event)) MainPicturePressed(game, event);
      if (event.kind == EventKind::MouseMove) picMain_MouseMove(game, event.x, event.y);
      break;
    case kPicPlay:
      if (Pressed(event)) picPlay_MouseDown(game, event.button, event.shift, event.x, event.y);
      if (event.kind == EventKind::MouseMove) {
        picPlay_MouseMove(game, event.button, event.shift, event.x, event.y);
      }
      break;
    case kLblOptionScreen:
      if (Pressed(event)) OptionScreenPressed(game, event.index);
      break;
    case kLblBirdScreen:
      if (Pressed(event)) lblBirdScreen_MouseDown(game);
      break;
    case kLblHelp:
      if (event.kind == EventKind::Click) lblHelp_Click(game, event.index);
      break;
    case kLblCreditsScreen:
      if (Pressed(event)) lblCreditsScreen_MouseDown(game);
      break;
    case kLblGunScreen:
      if (Pressed(event)) GunScreenPressed(game, event.index);
      break;
    case kLblGunSafety:
      if (Pressed(event)) lblGunSafety_MouseDown(game);
      break;
    case kLblDog:
      if (Pressed(event)) lblDog_MouseDown(game, event.index);
      break;
    case kLblDogCommand:
      // Only a press that calls the flush moves the hunt to the flush-due phase. The hunt's next
      // standing frame then runs the shooting scene and the game bag.
      if (Pressed(event) &&
          lblDogCommand_MouseDown(game, event.index) == CommandOutcome::FlushCalled) {
        MoveToFlushDue(game);
      }
      break;
    case kLblPlayScreen:
      if (Pressed(event)) lblPlayScreen_MouseDown(game, event.index);
      break;
    case kLblJournal:
      if (Pressed(event)) TurnJournalPage(game);
      break;
    default:
      break;
  }
}

}  // namespace

void DispatchEvent(GameState& game, const ControlEvent& event) {
  // Skipping only sets the flag; the intro reads it on its own.
  if (game.IntroShowing && SkipsIntroCard(event)) {
    game.IntroSkipped = true;
    return;
  }
  switch (event.control) {
    case kFrmMain:
      WindowEvent(game, event);
      break;
    case kChkFullScreen:
      // The box acts when the left button is released over it.
      if (event.kind == EventKind::MouseUp && event.button == kLeftButton &&
          InsideCheckBox(game.chkFullScreen, event)) {
        chkFullScreen_MouseUp(game);
      }
      break;
    case kTmrAmbient:
      if (event.kind == EventKind::Timer) tmrAmbient_Timer(game);
      break;
    case kChkInvertY:
      // This box acts on Click, while Full Screen acts on the left button's release inside its
      // bounds.
      if (event.kind == EventKind::Click) chkInvertY_Click(game);
      break;
    default:
      // Every other control goes on to the menu routing.
      MenuEvent(game, event);
      break;
  }
}
