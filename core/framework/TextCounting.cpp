#include "framework/TextCounting.h"

namespace vantrel {
namespace {

constexpr unsigned kShiftJisCodePage = 932;

// The characters that code page 932 writes in one byte: ASCII and 0x80, the
// half-width katakana 0xA1-0xDF, and the private-use stand-ins for 0xA0 and
// 0xFD-0xFF.
constexpr bool IsSingleByteInShiftJis(char32_t c) {
  return c <= 0x80 || (c >= 0xFF61 && c <= 0xFF9F) || (c >= 0xF8F0 && c <= 0xF8F3);
}

}  // namespace

TextCounting TextCountingForCodePage(unsigned ansiCodePage) {
  return ansiCodePage == kShiftJisCodePage ? TextCounting::kShiftJisBytes
                                           : TextCounting::kCharacters;
}

std::size_t CountOf(char32_t character, TextCounting counting) {
  if (counting == TextCounting::kCharacters) return 1;
  return IsSingleByteInShiftJis(character) ? 1 : 2;
}

}  // namespace vantrel
