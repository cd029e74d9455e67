// The local date and time, for the dates the journal gives its hunts.
#include <ctime>
#include <string>

#include "platform/Platform.h"
#include "platform/PlatformTesting.h"

namespace {

constexpr const char* kNoDate = "0000-00-00 00:00";
// "2026-12-14 15:30"
constexpr size_t kDateLength = 16;

std::string& Override() {
  static std::string text;
  return text;
}

}  // namespace

std::string LocalDateTimeText() {
  if (!Override().empty()) return Override();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return kNoDate;
  char text[64];
  const size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  // A year before 1000 or after 9999 would give another form.
  if (length != kDateLength) return kNoDate;
  return std::string(text, length);
}

void SetLocalDateTimeOverride(const std::string& text) {
  Override() = text;
}
