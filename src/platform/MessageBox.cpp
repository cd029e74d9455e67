#include "platform/MessageBox.h"

#include <SDL.h>

#include <deque>

#include "platform/Window.h"
#include "platform/WindowInternal.h"

namespace {

struct MessageState {
  std::deque<MessageAnswer> answers;
  bool scripted = false;
  std::vector<std::string> history;
};

MessageState& State() {
  static MessageState state;
  return state;
}

MessageAnswer DefaultAnswer(MessageButtons buttons) {
  return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
}

Uint32 IconFlags(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Stop:
      return SDL_MESSAGEBOX_ERROR;
    case MessageIcon::Exclamation:
      return SDL_MESSAGEBOX_WARNING;
    case MessageIcon::None:
      break;
  }
  return 0;
}

MessageAnswer ShowOnScreen(const std::string& text, MessageButtons buttons, MessageIcon icon) {
  const SDL_MessageBoxButtonData okButtons[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
       int(MessageAnswer::Ok), "OK"}};
  const SDL_MessageBoxButtonData yesNoButtons[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, int(MessageAnswer::Yes), "Yes"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, int(MessageAnswer::No), "No"}};
  const bool question = buttons == MessageButtons::YesNo;
  SDL_MessageBoxData data{};
  data.flags = IconFlags(icon);
  data.window = Internals().window;
  data.title = kProgramTitle;
  data.message = text.c_str();
  data.numbuttons = question ? 2 : 1;
  data.buttons = question ? yesNoButtons : okButtons;
  int pressed = -1;
  if (SDL_ShowMessageBox(&data, &pressed) != 0 || pressed < 0) return DefaultAnswer(buttons);
  return MessageAnswer(pressed);
}

}  // namespace

MessageAnswer ShowMessage(const std::string& text, MessageButtons buttons, MessageIcon icon) {
  MessageState& state = State();
  state.history.push_back(text);
  if (!state.answers.empty()) {
    const MessageAnswer answer = state.answers.front();
    state.answers.pop_front();
    return answer;
  }
  if (state.scripted) return DefaultAnswer(buttons);
  // A box over a confined, hidden pointer could not be answered.
  WindowInternals& window = Internals();
  if (window.window) SDL_SetWindowMouseGrab(window.window, SDL_FALSE);
  SDL_ShowCursor(SDL_ENABLE);
  const MessageAnswer answer = ShowOnScreen(text, buttons, icon);
  SDL_ShowCursor(window.cursorCount >= 0 ? SDL_ENABLE : SDL_DISABLE);
  if (window.window && window.confinement) SDL_SetWindowMouseGrab(window.window, SDL_TRUE);
  return answer;
}

void QueueMessageAnswer(MessageAnswer answer) { State().answers.push_back(answer); }

void ClearMessageAnswers() { State().answers.clear(); }

void SetMessagesScripted(bool scripted) { State().scripted = scripted; }

const std::vector<std::string>& MessageHistory() { return State().history; }

void ClearMessageHistory() { State().history.clear(); }
