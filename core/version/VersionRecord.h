#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vantrel {

// A text value of a version record: the text up to its terminator or the end
// of its entry, and the length the entry records for it (characters counting
// the terminator, though some resource compilers leave the terminator out).
struct VersionText {
  std::u16string text;
  std::uint16_t recordedLength = 0;
};

// The string `name` (such as u"FileVersion", letters in any case) of the
// string table that the first translation of the version record names.
// `record` holds the bytes of a version resource, starting on a four-byte
// boundary as resources do: a tree of entries, each with its length, the
// length and kind of its value, a UTF-16 key, then its value and its
// children, each on a four-byte boundary. Nothing when the record, its
// translation, the table or the string is missing, or an entry's lengths
// reach beyond its parent.
std::optional<VersionText> FindVersionText(std::span<const std::uint8_t> record,
                                           std::u16string_view name);

}  // namespace vantrel
