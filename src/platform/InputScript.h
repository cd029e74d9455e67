// Scripted input: mouse, key and window events fed through the same event
// processing as a person's, at set times of the (virtual) clock. Positions are
// pixels of the 640x480 scene.
//
// Script lines, one action each ("#" starts a comment):
//   at SECONDS move X Y
//   at SECONDS press X Y [left|right|middle]    (button down)
//   at SECONDS release X Y [left|right|middle]  (button up)
//   at SECONDS click X Y [left|right|middle]    (down and up)
//   at SECONDS key NAME                    (escape, return, enter (the keypad's),
//                                           or a single character)
//   at SECONDS close                       (the window's close button)
//   at SECONDS screenshot FILE.bmp         (saves the scene as shown)
//   answer yes|no|ok                       (next message box's answer)
#pragma once

#include <string>

enum class ScriptAction { Move, Press, Release, Click, Key, Close, Screenshot };

struct ScriptEvent {
  double time = 0;
  ScriptAction action = ScriptAction::Move;
  int x = 0;
  int y = 0;
  int button = 1;
  std::string text;  // key name or file name
};

// Reads a script; returns false (with a message on stderr) when a line cannot
// be understood.
bool LoadInputScript(const std::string& path);

void ScheduleInput(const ScriptEvent& event);
void ClearScheduledInput();
bool ScheduledInputPending();
// Clock time of the next scheduled event; a large value when none is left.
double NextScheduledInputTime();
// Feeds every scheduled event whose time has come into the window's queue.
void InjectDueInput();
