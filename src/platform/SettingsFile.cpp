#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "platform/RegularFiles.h"
#include "platform/UserFolders.h"

namespace fs = std::filesystem;

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// Only the last part of the name counts, so that no name can lead out of the
// settings folder.
std::string BareFileName(const std::string& fileName) {
  const auto separator = fileName.find_last_of("/\\");
  std::string bare = separator == std::string::npos ? fileName : fileName.substr(separator + 1);
  return bare == "." || bare == ".." ? "" : bare;
}

std::optional<fs::path> SettingsPath(const std::string& fileName) {
  const std::string bare = BareFileName(fileName);
  const std::string directory = SettingsDirectory();
  if (bare.empty() || directory.empty()) return std::nullopt;
  return fs::path(directory) / bare;
}

// The file is a few short lines; one far larger is not the game's.
constexpr size_t kMostSettingsBytes = 64 * 1024;

// Each notice is said once a run, however often the file is read.
void NoticeOnce(const std::string& text) {
  static std::set<std::string> said;
  if (!said.insert(text).second) return;
  std::fprintf(stderr, "thistlebrook: %s\n", text.c_str());
}

std::string WhyNotRead(SaveFileStatus status) {
  switch (status) {
    case SaveFileStatus::Folder:
      return "is a folder";
    case SaveFileStatus::NotAFile:
      return "is not a regular file";
    case SaveFileStatus::TooLong:
      return "is larger than " + std::to_string(kMostSettingsBytes / 1024) + " KB";
    default:
      return "cannot be read";
  }
}

// The file, read only when it is a regular file of a sane size. One that
// cannot be read so (a folder, a FIFO, a device, a huge file) counts as
// absent, which is said once on stderr.
SaveFileContents ReadSettingsFile(const fs::path& path) {
  SaveFileContents file = ReadRegularFile(path, kMostSettingsBytes);
  if (file.status != SaveFileStatus::Read && file.status != SaveFileStatus::Missing) {
    NoticeOnce("the settings file " + path.string() + " " + WhyNotRead(file.status) +
               "; the default settings are used");
  }
  return file;
}

// A damaged settings file (anything that cannot be read but a folder) is
// kept for the player under a free name, so that the setting can go in a new
// file. False when it stays where it is: a folder is the player's, and is
// never moved or written over.
bool SetDamagedSettingsAside(const fs::path& path, SaveFileStatus status) {
  const std::string aside = status == SaveFileStatus::Folder ? "" : SetAsideUnderFreeName(path);
  if (aside.empty()) {
    NoticeOnce("the settings file " + path.string() + " " + WhyNotRead(status) +
               "; it is left as it is and the settings are not saved");
    return false;
  }
  NoticeOnce("the settings file " + path.string() + " " + WhyNotRead(status) +
             "; it has been kept as " + aside + " and a new one written");
  return true;
}

// The file's lines, each keeping its own line end (the last one may have none),
// so that lines the game does not touch are written back exactly.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    const std::size_t next = end == std::string::npos ? text.size() : end + 1;
    lines.push_back(text.substr(start, next - start));
    start = next;
  }
  return lines;
}

std::optional<std::string_view> SectionHeader(std::string_view line) {
  line = Trim(line);
  if (line.size() < 2 || line.front() != '[') return std::nullopt;
  const std::size_t close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(line.substr(1, close - 1));
}

struct KeyLine {
  std::string_view name;
  std::string_view value;
};

std::optional<KeyLine> ParseKeyLine(std::string_view line) {
  line = Trim(line);
  if (line.empty() || line.front() == ';' || line.front() == '#') return std::nullopt;
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return KeyLine{Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))};
}

// A section's lines: its header and the lines up to the next header.
struct SectionSpan {
  std::size_t header;
  std::size_t end;
};

std::optional<SectionSpan> FindSection(const std::vector<std::string>& lines,
                                       std::string_view section) {
  std::size_t i = 0;
  while (i < lines.size() &&
         !(SectionHeader(lines[i]) && SameName(*SectionHeader(lines[i]), section))) {
    ++i;
  }
  if (i == lines.size()) return std::nullopt;
  std::size_t end = i + 1;
  while (end < lines.size() && !SectionHeader(lines[end])) ++end;
  return SectionSpan{i, end};
}

std::optional<std::size_t> FindKey(const std::vector<std::string>& lines, SectionSpan span,
                                   std::string_view key) {
  for (std::size_t i = span.header + 1; i < span.end; ++i) {
    const auto keyLine = ParseKeyLine(lines[i]);
    if (keyLine && SameName(keyLine->name, key)) return i;
  }
  return std::nullopt;
}

// Like the classic profile reader: an optional sign, then decimal digits up to
// the first other character; no digits at all reads as 0.
int ParseSettingInt(std::string_view text) {
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) ++i;
  constexpr long long kCeiling = static_cast<long long>(INT_MAX) + 1;
  long long magnitude = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    magnitude = std::min(magnitude * 10 + (text[i] - '0'), kCeiling);
  }
  if (negative) return static_cast<int>(-magnitude);
  return static_cast<int>(std::min<long long>(magnitude, INT_MAX));
}

// Names and values that would break the line structure cannot be written.
bool CanWrite(std::string_view section, std::string_view key, std::string_view value) {
  const auto hasLineBreak = [](std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
  };
  if (section.empty() || key.empty()) return false;
  if (hasLineBreak(section) || hasLineBreak(key) || hasLineBreak(value)) return false;
  if (section.find(']') != std::string_view::npos || key.find('=') != std::string_view::npos) {
    return false;
  }
  return key.front() != ';' && key.front() != '#' && key.front() != '[';
}

void EndLine(std::string& line) {
  if (line.empty() || line.back() != '\n') line += '\n';
}

void PutSetting(std::vector<std::string>& lines, std::string_view section, std::string_view key,
                std::string_view value) {
  const std::string keyLine = std::string(key) + "=" + std::string(value) + "\n";
  const auto span = FindSection(lines, section);
  if (!span) {
    if (!lines.empty()) EndLine(lines.back());
    // Appended piece by piece: GCC 12 warns falsely about the same string
    // built with operator+ at -O3.
    std::string header = "[";
    header.append(section);
    header.append("]\n");
    lines.push_back(header);
    lines.push_back(keyLine);
    return;
  }
  if (const auto at = FindKey(lines, *span, key)) {
    lines[*at] = keyLine;
    return;
  }
  // A new key goes after the section's last line with text, so blank lines
  // that separate it from the next section stay where they are.
  std::size_t after = span->end - 1;
  while (after > span->header && Trim(lines[after]).empty()) --after;
  EndLine(lines[after]);
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(after) + 1, keyLine);
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line;
  return text;
}

std::string& SettingsDirectoryOverride() {
  static std::string folder;
  return folder;
}

}  // namespace

void SetSettingsDirectoryOverride(const std::string& folder) {
  SettingsDirectoryOverride() = folder;
}

std::string SettingsDirectory() {
  if (!SettingsDirectoryOverride().empty()) return SettingsDirectoryOverride();
  return PlayerFolder("XDG_CONFIG_HOME", ".config");
}

int ReadSettingInt(const std::string& section, const std::string& key, int defaultValue,
                   const std::string& fileName) {
  const auto path = SettingsPath(fileName);
  if (!path) return defaultValue;
  const SaveFileContents file = ReadSettingsFile(*path);
  if (file.status != SaveFileStatus::Read) return defaultValue;
  const std::vector<std::string> lines = SplitLines(file.bytes);
  const auto span = FindSection(lines, Trim(section));
  const auto at = span ? FindKey(lines, *span, Trim(key)) : std::nullopt;
  if (!at) return defaultValue;
  return ParseSettingInt(ParseKeyLine(lines[*at])->value);
}

bool WriteSetting(const std::string& section, const std::string& key, const std::string& value,
                  const std::string& fileName) {
  const std::string_view cleanSection = Trim(section);
  const std::string_view cleanKey = Trim(key);
  const auto path = SettingsPath(fileName);
  if (!path || !CanWrite(cleanSection, cleanKey, value)) return false;
  std::error_code error;
  fs::create_directories(path->parent_path(), error);
  if (error) return false;
  SaveFileContents file = ReadSettingsFile(*path);
  if (file.status != SaveFileStatus::Read && file.status != SaveFileStatus::Missing &&
      !SetDamagedSettingsAside(*path, file.status)) {
    return false;
  }
  std::vector<std::string> lines = SplitLines(file.bytes);
  PutSetting(lines, cleanSection, cleanKey, value);
  const std::string written = JoinLines(lines);
  // A file the game would not read back is never written.
  if (written.size() > kMostSettingsBytes) return false;
  return ReplaceRegularFile(*path, written);
}
