// The program's entry: command line, window, start-up and the idle loop.
#pragma once

#include <cstdint>
#include <string>

struct ProgramOptions {
  bool help = false;
  bool version = false;
  bool journal = false;  // --journal: print the hunting journal and exit
  bool headless = false;
  bool windowed = false;  // --window: a window of its own
  bool seeded = false;
  uint32_t seed = 0;
  int dotsPerInch = 0;
  std::string script;
};

// Reads the command line into `options`; false (with the usage on stderr)
// for an option it does not know or one missing its value.
bool ParseOptions(int argc, char** argv, ProgramOptions& options);

int RunProgram(int argc, char** argv);
