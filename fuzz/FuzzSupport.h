// What every fuzz target shares: a broken promise aborts with its reason, and
// each target works in a private temporary folder removed at exit.
#pragma once

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

// Aborts with `broken`, prefixed by the target's name, unless `condition`.
inline void CheckFor(const char* target, bool condition, const char* broken) {
  if (condition) return;
  std::fprintf(stderr, "%s fuzz: %s\n", target, broken);
  std::abort();
}

// Makes a fresh folder under the system's temporary folder, to be removed
// when the fuzzer exits.
inline std::filesystem::path MakePrivateFolder(const char* target) {
  namespace fs = std::filesystem;
  static fs::path folder;
  std::string pattern =
      (fs::temp_directory_path() / ("thistlebrook-" + std::string(target) + "-XXXXXX")).string();
  CheckFor(target, mkdtemp(pattern.data()) != nullptr, "no temporary folder");
  folder = pattern;
  std::atexit([] {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  });
  return folder;
}
