// The local date and time a hunt is dated with.
#include <gtest/gtest.h>

#include <ctime>
#include <regex>
#include <string>

#include "platform/Platform.h"
#include "platform/PlatformTesting.h"

namespace {

// Formats a time in the local zone to the minute, in the form the text under test must have.
std::string LocalMinute(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

TEST(LocalTimeTest, IsTheLocalMinuteNowInOneForm) {
  // Reading the clock on both sides of the call bounds the minute the call can report.
  const std::time_t before = std::time(nullptr);
  const std::string now = LocalDateTimeText();
  const std::time_t after = std::time(nullptr);
  EXPECT_TRUE(std::regex_match(now, std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d)"))) << now;
  // The minute may turn between the readings.
  EXPECT_TRUE(now == LocalMinute(before) || now == LocalMinute(after)) << now;
}

TEST(LocalTimeTest, ATestCanFixIt) {
  // The override text is returned exactly as given.
  SetLocalDateTimeOverride("1999-01-02 03:04");
  EXPECT_EQ(LocalDateTimeText(), "1999-01-02 03:04");
  // Once the override is set to empty text, the fixed value is no longer returned.
  SetLocalDateTimeOverride("");
  EXPECT_NE(LocalDateTimeText(), "1999-01-02 03:04");
}

}  // namespace
