// The command line: --window asks for a window of its own, alone or with the
// other options, and takes no value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Program.h"

namespace {

// parses is the expected return value. windowed and headless are compared only for rows that
// parse.
struct OptionsCase {
  std::vector<std::string> arguments;
  bool parses;
  bool windowed;
  bool headless;
};

// Prepends a program name as argv[0]. argv points into copies, which outlives the call. No
// trailing null is added; the count is passed instead.
bool Parse(const std::vector<std::string>& arguments, ProgramOptions& options) {
  std::vector<std::string> copies = arguments;
  copies.insert(copies.begin(), "thistlebrook");
  std::vector<char*> argv;
  for (std::string& argument : copies) argv.push_back(argument.data());
  return ParseOptions(int(argv.size()), argv.data(), options);
}

TEST(ProgramOptionsTest, WindowIsAFlagOfItsOwn) {
  // A repeated --window is accepted, while "--window yes" fails because the flag takes no value.
  const OptionsCase cases[] = {
      {{}, true, false, false},
      {{"--window"}, true, true, false},
      {{"--window", "--headless"}, true, true, true},
      {{"--seed", "7", "--window", "--dpi", "120"}, true, true, false},
      {{"--window", "--window"}, true, true, false},
      {{"--window=1"}, false, false, false},
      {{"--windowed"}, false, false, false},
      {{"-window"}, false, false, false},
      {{"--window", "yes"}, false, true, false},
  };
  for (const OptionsCase& c : cases) {
    std::string line;
    for (const std::string& argument : c.arguments) line += argument + " ";
    SCOPED_TRACE(line);
    ProgramOptions options;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Parse(c.arguments, options), c.parses);
    const std::string errors = testing::internal::GetCapturedStderr();
    // A failure must write to stderr, and a success must write nothing.
    EXPECT_EQ(errors.empty(), c.parses);
    // Failed rows skip the option checks, so the windowed value given for "--window yes" is never
    // compared.
    if (!c.parses) continue;
    EXPECT_EQ(options.windowed, c.windowed);
    EXPECT_EQ(options.headless, c.headless);
  }
}

}  // namespace
