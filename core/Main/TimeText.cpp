/*
 * Builds the clock's text from the hour, minute and second, using the separator taken from the
 * regional setting.
 */
#include "Main/TimeText.h"

#include "framework/DecimalText.h"
#include "framework/Utf8.h"

namespace vantrel {

std::string TimeSeparatorFromSetting(std::optional<std::string_view> setting) {
  if (!setting) return ":";
  if (setting->empty()) return {};
  // Keeps the whole byte sequence of the first UTF-8 character, so a multibyte separator is never
  // cut.
  return std::string(setting->substr(0, Utf8CharacterAt(*setting, 0).size));
}

std::string FormatTimeText(int dispFormat, const LocalDateTime& now, std::string_view separator) {
  const bool twelveHour = dispFormat != 0;
  int hour = now.hour;
  if (twelveHour) {
    // For example, 0 becomes 12, 13 becomes 1, and 12 stays 12.
    hour %= 12;
    if (hour == 0) hour = 12;
  }
  const std::string between(separator);
  std::string text = DecimalText(hour) + between + DecimalText(now.minute, 2) + between +
                     DecimalText(now.second, 2);
  // The original 0..23 hour decides the suffix, so 12 gives PM and 0 gives AM.
  if (twelveHour) text += now.hour < 12 ? " AM" : " PM";
  return text;
}

}  // namespace vantrel
