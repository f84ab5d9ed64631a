#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "tray/DateText.h"

namespace vantrel {
namespace {

LocalDateTime On(int year, int month, int day) { return {year, month, day, 13, 45, 7}; }

TEST(DateText, FormatsYearMonthDayWithoutLeadingZeros) {
  struct Case {
    LocalDateTime date;
    const char* separator;
    const char* text;
  };
  const Case cases[] = {
      {On(2005, 8, 2), "/", "2005/8/2"}, {On(2005, 12, 31), "/", "2005/12/31"},
      {On(2026, 1, 1), "/", "2026/1/1"}, {On(2026, 10, 10), "/", "2026/10/10"},
      {On(987, 3, 4), "/", "0987/3/4"},  {On(2005, 8, 2), ".", "2005.8.2"},
      {On(2005, 8, 2), "-", "2005-8-2"}, {On(2005, 8, 2), "／", "2005／8／2"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatDateText(c.date, c.separator), c.text) << c.text;
  }
}

TEST(DateText, TakesTheSeparatorOnlyWhenTheSettingIsOneCharacter) {
  const std::pair<std::optional<std::string_view>, const char*> cases[] = {
      {"/", "/"},    {".", "."},          {"-", "-"},
      {"／", "／"},  // one character of three bytes
      {"🕐", "🕐"},    // one of four, beyond the Basic Multilingual Plane
      {"--", "/"},   {". ", "/"},         {"年月", "/"},
      {"", "/"},     {std::nullopt, "/"},  // the query failed
      {"\xE5", "/"},                       // a lead byte without the rest is no character
  };
  for (const auto& [setting, separator] : cases) {
    EXPECT_EQ(DateSeparatorFromSetting(setting), separator) << setting.value_or("(failed)");
  }
}

}  // namespace
}  // namespace vantrel
