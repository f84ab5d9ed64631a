#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vantrel {

// One character of a UTF-8 text: its code point and how many bytes it takes.
// A byte that starts no well-formed sequence (a stray continuation byte, an
// overlong or cut-off sequence, a surrogate) is a character of its own,
// U+FFFD, one byte long, as the conversion to UTF-16 shows it.
struct Utf8Character {
  char32_t code;
  std::size_t size;
};

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// The character that starts at byte `at` (< text.size()).
Utf8Character Utf8CharacterAt(std::string_view text, std::size_t at);

// `text` with each broken sequence replaced by one U+FFFD: a byte that starts
// no sequence, or the longest start of a well-formed one (the Unicode
// standard's recommended practice).
std::string WellFormedUtf8(std::string_view text);

// Start of the last character of `text`; text.size() when the text is empty.
std::size_t LastCharacterStart(std::string_view text);

// The UTF-16 units a character takes: two beyond the Basic Multilingual Plane.
constexpr std::size_t Utf16Units(char32_t code) { return code > 0xFFFF ? 2 : 1; }

// The longest start of `text` that takes at most `units` UTF-16 units, such
// as a face name for a field of Windows; it never ends in half a character.
std::string_view CutToUtf16Units(std::string_view text, std::size_t units);

}  // namespace vantrel
