#pragma once

#include <cstddef>

namespace vantrel {

// How a limit that Windows once set in bytes of the system's ANSI code page
// counts a text. On code page 932 it still counts those bytes, one for ASCII
// and half-width katakana and two for every other character, so that Japanese
// systems see what they always saw; on every other code page it counts whole
// characters.
enum class TextCounting { kShiftJisBytes, kCharacters };

TextCounting TextCountingForCodePage(unsigned ansiCodePage);

// What one character counts for.
std::size_t CountOf(char32_t character, TextCounting counting);

}  // namespace vantrel
