/*
 * Cuts a hint to its tray tooltip: the text before any "|", trimmed to the count limit.
 */
#include "tray/TrayTooltip.h"

#include "framework/Utf8.h"

namespace vantrel {

std::string TrayTooltipFromHint(std::string_view hint, TextCounting counting) {
  std::size_t end = 0;
  std::size_t counted = 0;
  while (end < hint.size() && hint[end] != '|') {
    const Utf8Character character = Utf8CharacterAt(hint, end);
    counted += CountOf(character.code, counting);
    // The check comes before `end` moves, so the character that would pass the limit is left out.
    if (counted > kTrayTooltipLimit) break;
    end += character.size;
  }
  return std::string(hint.substr(0, end));
}

}  // namespace vantrel
