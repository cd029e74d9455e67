// Fuzzes the settings file. The input is "section\0key\0value\0" followed by
// the file's text. The file is read and one setting written: a refused write
// leaves the file alone, a done one changes only the setting's own line (or
// adds it, under a new header when needed), reads back as the value's number,
// and doing it twice changes nothing more. A name used as the file name must
// never lead out of the settings folder.
#include <stdlib.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "tbk.ini";
constexpr int kMissing = -424242;

// The private folder holds only the settings folder, so that anything
// written beside it shows a name that led out.
fs::path& Root() {
  static fs::path root;
  return root;
}

fs::path SettingsFolder() {
  return Root() / "settings";
}

void Check(bool condition, const char* broken) {
  CheckFor("settings", condition, broken);
}

std::string ReadText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void WriteText(const fs::path& path, std::string_view text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(text.data(), std::streamsize(text.size()));
  Check(file.good(), "the input could not be written as the settings file");
}

struct Input {
  std::string section;
  std::string key;
  std::string value;
  std::string text;
};

Input SplitInput(const uint8_t* data, size_t size) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  std::string parts[3];
  for (std::string& part : parts) {
    const size_t end = std::min(rest.find('\0'), rest.size());
    part = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return Input{parts[0], parts[1], parts[2], std::string(rest)};
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// What the value should read back as: an optional sign and the digits after
// it, limited to the int range; no digits read as 0.
int ExpectedNumber(std::string_view value) {
  value = Trim(value);
  const bool negative = !value.empty() && value.front() == '-';
  if (!value.empty() && (value.front() == '-' || value.front() == '+')) value.remove_prefix(1);
  const size_t digits =
      std::find_if_not(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }) -
      value.begin();
  std::string_view number = value.substr(0, digits);
  while (!number.empty() && number.front() == '0') number.remove_prefix(1);
  if (number.size() > 10) return negative ? INT_MIN : INT_MAX;
  const long long magnitude = number.empty() ? 0 : std::stoll(std::string(number));
  if (negative) return int(std::max(-magnitude, (long long)INT_MIN));
  return int(std::min(magnitude, (long long)INT_MAX));
}

// Lines without their line feeds: a line that gained one still counts as the
// same line.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t end = std::min(text.find('\n'), text.size());
    lines.push_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

// The old and new files agree but for one stretch: one old line (or none)
// became the setting's line, or a new header and the setting's line.
void CheckOnlySettingChanged(const std::string& before, const std::string& after,
                             const Input& input) {
  const std::vector<std::string_view> old = Lines(before);
  const std::vector<std::string_view> now = Lines(after);
  size_t prefix = 0;
  while (prefix < old.size() && prefix < now.size() && old[prefix] == now[prefix]) ++prefix;
  size_t suffix = 0;
  while (suffix < old.size() - prefix && suffix < now.size() - prefix &&
         old[old.size() - 1 - suffix] == now[now.size() - 1 - suffix]) {
    ++suffix;
  }
  const size_t removed = old.size() - prefix - suffix;
  const size_t added = now.size() - prefix - suffix;
  Check(removed <= 1, "writing a setting changed more than its own line");
  const std::string keyLine = std::string(Trim(input.key)) + "=" + input.value;
  const std::string header = "[" + std::string(Trim(input.section)) + "]";
  const auto addedLine = [&](size_t i) { return now[prefix + i]; };
  // The setting's line may equal a line beside it, which then counts as kept.
  const bool keyOnly = added == 1 && addedLine(0) == keyLine;
  const bool withHeader =
      added == 2 && removed == 0 && addedLine(0) == header && addedLine(1) == keyLine;
  Check(keyOnly || withHeader || (added == 0 && removed == 0),
        "the written lines are not the setting's");
}

void CheckNothingOutside() {
  for (const auto& entry : fs::directory_iterator(Root())) {
    Check(entry.path().filename() == "settings", "a file was written outside the settings folder");
  }
}

void EmptySettingsFolder() {
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(SettingsFolder(), ignored)) {
    fs::remove_all(entry.path(), ignored);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Root() = MakePrivateFolder("settings");
  fs::create_directory(SettingsFolder());
  SetSettingsDirectoryOverride(SettingsFolder().string());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EmptySettingsFolder();
  const Input input = SplitInput(data, size);
  const fs::path file = SettingsFolder() / kFileName;
  WriteText(file, input.text);

  (void)ReadSettingInt(input.section, input.key, kMissing, kFileName);
  Check(ReadText(file) == input.text, "reading changed the file");

  if (!WriteSetting(input.section, input.key, input.value, kFileName)) {
    Check(ReadText(file) == input.text, "a refused write changed the file");
  } else {
    const std::string written = ReadText(file);
    CheckOnlySettingChanged(input.text, written, input);
    Check(ReadSettingInt(input.section, input.key, kMissing, kFileName) ==
              ExpectedNumber(input.value),
          "the setting does not read back as written");
    Check(WriteSetting(input.section, input.key, input.value, kFileName),
          "the same write failed the second time");
    Check(ReadText(file) == written, "writing the same setting again changed the file");
  }

  // Any name, even one with folders or "..", stays in the settings folder.
  (void)ReadSettingInt(input.section, input.key, kMissing, input.value);
  (void)WriteSetting(input.section, input.key, input.value, input.value);
  CheckNothingOutside();
  return 0;
}
