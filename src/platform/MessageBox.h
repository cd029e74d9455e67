// Modal message boxes with the program's title as caption, drawn by the game
// itself over its scene (no desktop fonts or dialogs needed). Tests and
// scripted runs answer them from a queue instead of a person. A box that
// cannot be shown (no window, or no screen and nothing to answer it) is
// reported on stderr and takes its default answer: OK, or No for a question.
#pragma once

#include <string>
#include <vector>

enum class MessageButtons { Ok, YesNo };
enum class MessageIcon { None, Stop, Exclamation };
enum class MessageAnswer { Ok, Yes, No };

MessageAnswer ShowMessage(const std::string& text, MessageButtons buttons, MessageIcon icon);

// Scripted answers, taken in order by the next boxes shown.
void QueueMessageAnswer(MessageAnswer answer);
void ClearMessageAnswers();
// When set, a box with no queued answer is not shown but answered with its
// default (OK, or No for a question).
void SetMessagesScripted(bool scripted);

// Every text shown, in order, for tests.
const std::vector<std::string>& MessageHistory();
void ClearMessageHistory();
