#include "platform/MessageBox.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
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

// Lines end in carriage return and line feed in the game's texts; the
// screen's box and a report want plain line feeds.
std::string WithoutCarriageReturns(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
  return text;
}

std::string OnOneLine(const std::string& text) {
  std::string line = WithoutCarriageReturns(text);
  std::replace(line.begin(), line.end(), '\n', ' ');
  return line;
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
  const std::string shown = WithoutCarriageReturns(text);
  data.message = shown.c_str();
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
  // A scripted run reports its boxes, so a run can be checked from outside.
  if (state.scripted) std::printf("message: %s\n", OnOneLine(text).c_str());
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

void QueueMessageAnswer(MessageAnswer answer) {
  State().answers.push_back(answer);
}

void ClearMessageAnswers() {
  State().answers.clear();
}

void SetMessagesScripted(bool scripted) {
  State().scripted = scripted;
}

const std::vector<std::string>& MessageHistory() {
  return State().history;
}

void ClearMessageHistory() {
  State().history.clear();
}
