/*
 * Picks the separator for the tray's date from the regional setting and joins the year, month and
 * day with it.
 */
#include "tray/DateText.h"

#include "framework/DecimalText.h"
#include "framework/Utf8.h"

namespace vantrel {

std::string DateSeparatorFromSetting(std::optional<std::string_view> setting) {
  if (setting && !setting->empty()) {
    const Utf8Character first = Utf8CharacterAt(*setting, 0);
    // A one-byte replacement marks bytes that are not UTF-8; a real three-byte replacement
    // character still counts as one character.
    const bool stray = first.code == kReplacementCharacter && first.size == 1;
    if (!stray && first.size == setting->size()) return std::string(*setting);
  }
  return "/";
}

std::string FormatDateText(const LocalDateTime& now, std::string_view separator) {
  const std::string between(separator);
  return DecimalText(now.year, 4) + between + DecimalText(now.month) + between +
         DecimalText(now.day);
}

}  // namespace vantrel
