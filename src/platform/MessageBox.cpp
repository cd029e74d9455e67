#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>

#include "platform/MessageBoxScreen.h"
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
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

// The game's texts end their lines in CR LF; a report wants them on one line.
std::string OnOneLine(const std::string& text) {
  std::string line = text;
  line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
  std::replace(line.begin(), line.end(), '\n', ' ');
  return line;
}

// A box nobody could see or answer is a fault, said on stderr, never a
// silent answer.
MessageAnswer ReportUnshown(const char* reason, const std::string& text, MessageButtons buttons) {
  std::fprintf(stderr, "thistlebrook: cannot show the message box: %s: %s\n", reason,
               OnOneLine(text).c_str());
  return DefaultAnswer(buttons);
}

// Why the box cannot be put on a screen, or null when it can.
const char* ReasonItCannotShow() {
  if (!Internals().window) return "no window is open";
  // The dummy driver has no screen and no input; only a test's scheduled
  // input, on the virtual clock, can answer a box there.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && std::strcmp(driver, "dummy") == 0 && !ClockInUse().Virtual()) {
    return "there is no screen (SDL's dummy video driver)";
  }
  return nullptr;
}

// The box's own event loop: everything in SDL's queue goes to the box until
// it is answered; the game sees none of it, and its timers wait.
MessageAnswer AskOnScreen(const std::string& text, MessageButtons buttons, MessageIcon icon) {
  MessageBoxScreen box(text, buttons, icon);
  SDL_Event event;
  while (WaitForNextEvent(event)) {
    if (const std::optional<MessageAnswer> answer = box.Handle(event)) return *answer;
  }
  return ReportUnshown("nothing is left to answer it", text, buttons);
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
  if (const char* reason = ReasonItCannotShow()) return ReportUnshown(reason, text, buttons);
  return AskOnScreen(text, buttons, icon);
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
