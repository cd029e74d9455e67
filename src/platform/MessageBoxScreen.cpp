#include "platform/MessageBoxScreen.h"

#include <SDL.h>

#include <algorithm>

#include "platform/MessageBoxArt.h"
#include "platform/Platform.h"
#include "platform/WindowInternal.h"
#include "platform/XConnection.h"

namespace {

// Start-up asks its questions before the window is shown: the box then
// shows it, over black.
void ShowHiddenWindow() {
  WindowInternals& window = Internals();
  if (!window.window || !(SDL_GetWindowFlags(window.window) & SDL_WINDOW_HIDDEN)) return;
  SDL_ShowWindow(window.window);
  SDL_RaiseWindow(window.window);
  window.layoutChanged = true;
}

void SetPointerImage(Pointer pointer) {
  const auto& cursors = Internals().cursors;
  const size_t index = size_t(pointer);
  if (index < cursors.size() && cursors[index]) SDL_SetCursor(cursors[index]);
}

// A box under a hidden or confined pointer could not be answered with the
// mouse.
void FreePointer() {
  WindowInternals& window = Internals();
  if (window.window) {
    SDL_SetWindowMouseRect(window.window, nullptr);
    SDL_SetWindowMouseGrab(window.window, SDL_FALSE);
  }
  SDL_ShowCursor(SDL_ENABLE);
  SetPointerImage(Pointer::Arrow);
}

void RestorePointer() {
  const WindowInternals& window = Internals();
  SDL_ShowCursor(window.cursorCount >= 0 ? SDL_ENABLE : SDL_DISABLE);
  ApplyPointerConfinement();
  if (window.currentPointer) SetPointerImage(*window.currentPointer);
}

// A release seen by the box ends any press the game saw begin, so that the
// game does not keep the mouse captured for a button that is up.
void ReleaseGameButton(Uint8 button) {
  const int mask = button == SDL_BUTTON_LEFT     ? kLeftButton
                   : button == SDL_BUTTON_RIGHT  ? kRightButton
                   : button == SDL_BUTTON_MIDDLE ? kMiddleButton
                                                 : 0;
  WindowInternals& window = Internals();
  if (!(window.buttonsDown & mask)) return;
  window.buttonsDown &= ~mask;
  if (!window.buttonsDown) window.captured = {};
}

// A key that answers the box also types its character, which follows the
// key in SDL's queue; it belongs to the box, not to the game.
void DropTextOfKey() {
  SDL_Event next;
  if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
      next.type == SDL_TEXTINPUT) {
    SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
  }
}

Point EventPoint(int x, int y) {
  return WindowToScreen(Point{x, y});
}

}  // namespace

MessageAnswer DefaultAnswer(MessageButtons buttons) {
  return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
}

MessageBoxScreen::MessageBoxScreen(const std::string& text, MessageButtons buttons,
                                   MessageIcon icon)
    : text_(text), buttons_(buttons), icon_(icon) {
  const TextStyle style = MessageTextStyle();
  lines_ = WrapMessageText(text_, MessageTextWidthLimit(icon_), [&style](const std::string& piece) {
    return MeasureText(piece, style).x;
  });
  ShowHiddenWindow();
  FreePointer();
  LayOut();
  Repaint();
}

MessageBoxScreen::~MessageBoxScreen() {
  WindowInternals& window = Internals();
  window.overlay.reset();
  window.layoutChanged = true;
  PresentNow();
  RestorePointer();
}

void MessageBoxScreen::LayOut() {
  const TextStyle style = MessageTextStyle();
  int widest = 0;
  for (const std::string& line : lines_) widest = std::max(widest, MeasureText(line, style).x);
  const Point textSize{widest, int(lines_.size()) * MessageLineHeight()};
  layout_ = LayOutMessageBox(Point{ScreenWidth(), ScreenHeight()}, textSize, buttons_, icon_);
}

// The whole window is drawn again, so that nothing of an earlier drawing of
// the box (its see-through shadow and corners) stays under the new one.
void MessageBoxScreen::Repaint() {
  WindowInternals& window = Internals();
  window.overlay = PaintMessageBox(layout_, lines_, icon_, hovered_, pressed_);
  window.layoutChanged = true;
  PresentNow();
}

std::optional<MessageAnswer> MessageBoxScreen::Handle(const SDL_Event& event) {
  const std::optional<MessageAnswer> answer = Respond(event);
  // Destroyed by another client, the window can never show the box again:
  // the game closes as on its close button.
  if (!answer && !XWindowUsable()) return Close();
  return answer;
}

MessageAnswer MessageBoxScreen::Close() const {
  CloseRequested();
  return DefaultAnswer(buttons_);
}

std::optional<MessageAnswer> MessageBoxScreen::Respond(const SDL_Event& event) {
  switch (event.type) {
    case SDL_SYSWMEVENT:
      NoticeXEvent(event.syswm.msg);
      return std::nullopt;
    case SDL_QUIT:
      return Close();
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) return Close();
      HandleWindowEvent(event);
      return std::nullopt;
    case SDL_MOUSEMOTION:
      HandlePointerMove(event);
      return std::nullopt;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return HandleButton(event);
    case SDL_KEYDOWN: {
      const std::optional<MessageAnswer> answer = HandleKey(event);
      if (answer) DropTextOfKey();
      return answer;
    }
    default:
      return std::nullopt;
  }
}

// The window uncovered, shown or resized: the box is laid out for the
// window's size and everything drawn again.
void MessageBoxScreen::HandleWindowEvent(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
      WindowInternals& window = Internals();
      if (window.window) {
        SDL_GetWindowSize(window.window, &window.windowWidth, &window.windowHeight);
      }
      LayOut();
      Repaint();
      break;
    }
    default:
      break;
  }
}

void MessageBoxScreen::HandlePointerMove(const SDL_Event& event) {
  const int over = MessageButtonAt(layout_, EventPoint(event.motion.x, event.motion.y));
  if (over == hovered_) return;
  hovered_ = over;
  Repaint();
}

// A button answers when the left mouse button is pressed and released on it;
// pressed on one and released elsewhere, it answers nothing.
std::optional<MessageAnswer> MessageBoxScreen::HandleButton(const SDL_Event& event) {
  const bool down = event.type == SDL_MOUSEBUTTONDOWN;
  if (!down) ReleaseGameButton(event.button.button);
  if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
  const int over = MessageButtonAt(layout_, EventPoint(event.button.x, event.button.y));
  hovered_ = over;
  if (down) {
    pressed_ = over;
    Repaint();
    return std::nullopt;
  }
  const int pressed = pressed_;
  pressed_ = -1;
  if (pressed >= 0 && pressed == over) return layout_.buttons[size_t(over)].answer;
  Repaint();
  return std::nullopt;
}

// Return (or the keypad's Enter) takes OK or Yes, Esc takes OK or No, and
// Y and N answer a question. A key held down since before the box repeats;
// only a fresh press answers.
std::optional<MessageAnswer> MessageBoxScreen::HandleKey(const SDL_Event& event) const {
  if (event.key.repeat) return std::nullopt;
  const bool question = buttons_ == MessageButtons::YesNo;
  switch (event.key.keysym.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return question ? MessageAnswer::Yes : MessageAnswer::Ok;
    case SDLK_ESCAPE:
      return DefaultAnswer(buttons_);
    case SDLK_y:
      if (question) return MessageAnswer::Yes;
      break;
    case SDLK_n:
      if (question) return MessageAnswer::No;
      break;
    default:
      break;
  }
  return std::nullopt;
}
