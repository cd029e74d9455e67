// The journal's records as plain text for a person to read: what the
// --journal option prints. Names, not numbers; only what has happened.
#pragma once

#include <string>

#include "state/Journal.h"

// "Areas", "Birds", "Guns" and "Dogs" with a line for each that has seen a
// hunt or a shot, then the best bag and the last hunts, newest first; or a
// single line when no hunt has been recorded.
std::string JournalReportText(const Journal& journal);
