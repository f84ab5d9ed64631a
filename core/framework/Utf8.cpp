#include "framework/Utf8.h"

namespace vantrel {

Utf8Character Utf8CharacterAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return {lead, 1};
  std::size_t size = 0;
  char32_t code = 0;
  char32_t smallest = 0;  // below it a sequence is overlong
  if (lead >= 0xC2 && lead <= 0xDF) {
    size = 2;
    code = lead & 0x1Fu;
    smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    size = 3;
    code = lead & 0x0Fu;
    smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    size = 4;
    code = lead & 0x07u;
    smallest = 0x10000;
  } else {
    return {kReplacementCharacter, 1};
  }
  if (text.size() - at < size) return {kReplacementCharacter, 1};
  for (std::size_t i = 1; i < size; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0u) != 0x80u) return {kReplacementCharacter, 1};
    code = (code << 6) | (next & 0x3Fu);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (code < smallest || code > 0x10FFFF || surrogate) return {kReplacementCharacter, 1};
  return {code, size};
}

std::size_t LastCharacterStart(std::string_view text) {
  std::size_t last = text.size();
  for (std::size_t i = 0; i < text.size(); i += Utf8CharacterAt(text, i).size) last = i;
  return last;
}

std::string_view CutToUtf16Units(std::string_view text, std::size_t units) {
  std::size_t end = 0;
  std::size_t used = 0;
  while (end < text.size()) {
    const Utf8Character character = Utf8CharacterAt(text, end);
    used += Utf16Units(character.code);
    if (used > units) break;
    end += character.size;
  }
  return text.substr(0, end);
}

}  // namespace vantrel
