// The message box while it is up: laid over the scene at presentation, the
// pointer shown and free, and every event of SDL's queue read by the box
// instead of the game. Closing it (by destruction, also when an exception
// passes) takes the box away, shows the scene again and gives the pointer
// back its hidden state and confinement.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/MessageBoxLayout.h"
#include "platform/PlatformTypes.h"

union SDL_Event;

class MessageBoxScreen {
 public:
  MessageBoxScreen(const std::string& text, MessageButtons buttons, MessageIcon icon);
  ~MessageBoxScreen();
  MessageBoxScreen(const MessageBoxScreen&) = delete;
  MessageBoxScreen& operator=(const MessageBoxScreen&) = delete;

  // The answer the event gives, if it gives one. A request to close the
  // window (or the window destroyed from outside) goes to the window's close
  // handling; if the program goes on, the box answers as Esc does.
  std::optional<MessageAnswer> Handle(const SDL_Event& event);

  const MessageBoxLayout& Layout() const { return layout_; }

 private:
  std::optional<MessageAnswer> Respond(const SDL_Event& event);
  MessageAnswer Close() const;
  void LayOut();
  void Repaint();
  void HandleWindowEvent(const SDL_Event& event);
  void HandlePointerMove(const SDL_Event& event);
  std::optional<MessageAnswer> HandleButton(const SDL_Event& event);
  std::optional<MessageAnswer> HandleKey(const SDL_Event& event) const;

  std::string text_;
  MessageButtons buttons_;
  MessageIcon icon_;
  std::vector<std::string> lines_;
  MessageBoxLayout layout_;
  int hovered_ = -1;
  int pressed_ = -1;
};

// The answer a box gives when it is closed without a choice: OK, or No.
MessageAnswer DefaultAnswer(MessageButtons buttons);
