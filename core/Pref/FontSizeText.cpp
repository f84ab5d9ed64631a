/*
 * Holds the rules for the font size box: which keys it takes, what it falls back to, and what size
 * its text stands for.
 */
#include "Pref/FontSizeText.h"

#include "config/IntegerRule.h"

namespace vantrel {
namespace {

constexpr bool IsUsableSize(int size) { return size >= 1 && size <= 999; }

}  // namespace

int SizeToReselect(std::string_view shownText) {
  const auto size = TryParseInteger(shownText);
  // A text that is not an integer, such as "abc", and an out-of-range one, such as "0" or "1000",
  // both give 10.
  return size && IsUsableSize(*size) ? *size : kFallbackFontSize;
}

bool AcceptsSizeKey(char32_t character, bool faceSelected) {
  if (!faceSelected) return false;
  // C0 control codes and DEL let editing keys and clipboard shortcuts through. Letters, signs and
  // other printable characters are refused.
  const bool control = character < 0x20 || character == 0x7F;
  return control || (character >= '0' && character <= '9');
}

std::optional<int> SizeReplacementOnLeave(std::string_view text) {
  if (text.empty()) return kFallbackFontSize;
  // Reached only for a non-empty text, which is parsed without a fallback.
  if (IsUsableSize(ParseInteger(text))) return std::nullopt;
  return kFallbackFontSize;
}

// Unlike the other functions, this does not check the 1..999 range, so "0" gives 0.
int SelectedSizeFromText(std::string_view text) { return TryParseInteger(text).value_or(-1); }

}  // namespace vantrel
