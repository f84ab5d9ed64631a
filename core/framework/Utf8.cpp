/*
 * Decodes single UTF-8 characters, treating any malformed byte as a one-byte U+FFFD.
 * WellFormedUtf8, LastCharacterStart and CutToUtf16Units all step through text with this decoder.
 */
#include "framework/Utf8.h"

namespace vantrel {

Utf8Character Utf8CharacterAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return {lead, 1};
  std::size_t size = 0;
  char32_t code = 0;
  char32_t smallest = 0;  // below it a sequence is overlong
  // C0 and C1 could only start overlong forms, so they fall to the replacement branch below.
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
  // A sequence cut off by the end of the text yields a one-byte replacement; the bytes that follow
  // are decoded on their own.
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

namespace {

// Bytes of the longest start of a well-formed sequence at `at`; one for a
// byte that starts none.
std::size_t BrokenSequenceSize(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  // The size is computed before the range check but is only used for leads that pass it.
  const std::size_t size = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  if (lead < 0xC2 || lead > 0xF4) return 1;
  // The second byte's range leaves out overlong forms, surrogates and code
  // points beyond U+10FFFF.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  // These bounds apply to the first continuation byte only; for example, after E0 it must lie in
  // A0–BF.
  if (lead == 0xE0) low = 0xA0;
  if (lead == 0xED) high = 0x9F;
  if (lead == 0xF0) low = 0x90;
  if (lead == 0xF4) high = 0x8F;
  std::size_t length = 1;
  while (length < size && at + length < text.size()) {
    const auto next = static_cast<unsigned char>(text[at + length]);
    if (next < low || next > high) break;
    // Every later byte may be any continuation byte.
    low = 0x80;
    high = 0xBF;
    ++length;
  }
  return length;
}

}  // namespace

std::string WellFormedUtf8(std::string_view text) {
  std::string wellFormed;
  wellFormed.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Character character = Utf8CharacterAt(text, at);
    // Only size 1 marks a broken byte; a real U+FFFD in the text is 3 bytes long and is copied as
    // is.
    if (character.code == kReplacementCharacter && character.size == 1) {
      wellFormed += "\xEF\xBF\xBD";
      // For E3 81 41, the bytes E3 81 become one U+FFFD and 41 stays "A".
      at += BrokenSequenceSize(text, at);
    } else {
      wellFormed.append(text, at, character.size);
      at += character.size;
    }
  }
  return wellFormed;
}

std::size_t LastCharacterStart(std::string_view text) {
  std::size_t last = text.size();
  // Walks forward from the start because a step backwards cannot tell where a broken sequence
  // begins.
  for (std::size_t i = 0; i < text.size(); i += Utf8CharacterAt(text, i).size) last = i;
  return last;
}

std::string_view CutToUtf16Units(std::string_view text, std::size_t units) {
  std::size_t end = 0;
  std::size_t used = 0;
  while (end < text.size()) {
    const Utf8Character character = Utf8CharacterAt(text, end);
    used += Utf16Units(character.code);
    // A character beyond the Basic Multilingual Plane needs 2 units; with only 1 left it is
    // dropped whole, never halved.
    if (used > units) break;
    end += character.size;
  }
  return text.substr(0, end);
}

}  // namespace vantrel
