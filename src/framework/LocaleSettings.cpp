/*
 * Reads the user's date and time separators from the locale on construction and on each Refresh,
 * and hands each to a converter as an empty optional when reading fails.
 */
#include "framework/LocaleSettings.h"

#include <windows.h>

#include <iterator>
#include <optional>

#include "Main/TimeText.h"
#include "framework/UnicodeText.h"
#include "tray/DateText.h"

namespace vantrel {
namespace {

std::optional<std::string> UserLocaleValue(LCTYPE item) {
  wchar_t value[16] = {};
  // GetLocaleInfoW returns 0 on failure, including a value longer than the 16-character buffer.
  if (GetLocaleInfoW(LOCALE_USER_DEFAULT, item, value, static_cast<int>(std::size(value))) == 0) {
    return std::nullopt;
  }
  return ToUtf8(value);
}

}  // namespace

LocaleSettings::LocaleSettings() { Refresh(); }

void LocaleSettings::Refresh() {
  dateSeparator_ = DateSeparatorFromSetting(UserLocaleValue(LOCALE_SDATE));
  timeSeparator_ = TimeSeparatorFromSetting(UserLocaleValue(LOCALE_STIME));
}

}  // namespace vantrel
