/*
 * Walks the tree of a version resource, held as raw bytes, to read one string value. EntryAt reads
 * an entry's header and key and works out where its value and children lie, each clamped to the
 * entry's end. ChildOf scans an entry's children for a key compared without regard to ASCII case.
 * FindVersionText goes from the root to VarFileInfo's Translation, then to the StringFileInfo
 * table named after that translation, then to the wanted string, and gives nothing as soon as a
 * step fails.
 */
#include "version/VersionRecord.h"

#include <algorithm>

namespace vantrel {
namespace {

constexpr std::size_t kHeaderBytes = 6;  // length, value length, kind
constexpr std::uint16_t kTextValue = 1;

std::uint16_t WordAt(std::span<const std::uint8_t> bytes, std::size_t at) {
  // Little-endian; the caller must make sure that `at + 1` lies inside the span.
  return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

// Rounds up to a multiple of four: 13 becomes 16, and 16 stays 16.
std::size_t Aligned(std::size_t offset) { return (offset + 3) & ~std::size_t{3}; }

bool SameKey(std::u16string_view a, std::u16string_view b) {
  const auto folded = [](char16_t unit) {
    // Only ASCII letters fold, so keys with other letters must match exactly.
    return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit - u'A' + u'a') : unit;
  };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [&](char16_t x, char16_t y) { return folded(x) == folded(y); });
}

// One entry of the tree, as offsets into the record.
struct Entry {
  std::u16string key;
  std::uint16_t valueLength = 0;  // in characters for text, in bytes otherwise
  std::size_t valueBegin = 0;
  std::size_t valueEnd = 0;
  std::size_t childrenBegin = 0;
  std::size_t end = 0;
};

// The entry at `begin`, which must end by `limit`.
std::optional<Entry> EntryAt(std::span<const std::uint8_t> record, std::size_t begin,
                             std::size_t limit) {
  // Written so that no subtraction wraps: a begin past the limit is refused before `limit - begin`
  // is taken.
  if (begin > limit || limit - begin < kHeaderBytes) return std::nullopt;
  const std::size_t length = WordAt(record, begin);
  if (length < kHeaderBytes || length > limit - begin) return std::nullopt;
  Entry entry;
  entry.end = begin + length;
  entry.valueLength = WordAt(record, begin + 2);
  const bool text = WordAt(record, begin + 4) == kTextValue;
  std::size_t at = begin + kHeaderBytes;
  for (;;) {
    // The key's terminator must lie inside the entry; a key that runs to the entry's end makes the
    // whole entry unreadable.
    if (entry.end - at < 2) return std::nullopt;
    const char16_t unit = WordAt(record, at);
    at += 2;
    if (unit == 0) break;
    entry.key += unit;
  }
  // Text lengths count UTF-16 units, so 5 characters take 10 bytes; other values count bytes.
  const std::size_t valueBytes = text ? std::size_t{entry.valueLength} * 2 : entry.valueLength;
  // The clamps keep an overlong recorded length from reaching past the entry: the value just comes
  // out shorter.
  entry.valueBegin = std::min(Aligned(at), entry.end);
  entry.valueEnd = std::min(entry.valueBegin + valueBytes, entry.end);
  // For example, a key ending at 38 puts the value at 40, 10 bytes of text end at 50, and the
  // children start at 52.
  entry.childrenBegin = std::min(Aligned(entry.valueBegin + valueBytes), entry.end);
  return entry;
}

std::optional<Entry> ChildOf(std::span<const std::uint8_t> record, const Entry& parent,
                             std::u16string_view key) {
  std::size_t at = parent.childrenBegin;
  while (at < parent.end) {
    const std::optional<Entry> child = EntryAt(record, at, parent.end);
    // One broken child ends the search, since the next sibling's place depends on this child's
    // length.
    if (!child) return std::nullopt;
    if (SameKey(child->key, key)) return child;
    // Entries are padded to four bytes, so the next sibling starts at the aligned end.
    at = Aligned(child->end);
  }
  return std::nullopt;
}

std::u16string TableName(std::uint16_t language, std::uint16_t codePage) {
  constexpr char16_t kDigits[] = u"0123456789abcdef";
  // Language in the upper 16 bits and code page in the lower, written as eight lowercase hex
  // digits: 0x1234 and 0x00ab give "123400ab".
  const std::uint32_t value = (std::uint32_t{language} << 16) | codePage;
  std::u16string name;
  for (int shift = 28; shift >= 0; shift -= 4) name += kDigits[(value >> shift) & 0xF];
  return name;
}

}  // namespace

std::optional<VersionText> FindVersionText(std::span<const std::uint8_t> record,
                                           std::u16string_view name) {
  const std::optional<Entry> root = EntryAt(record, 0, record.size());
  // The root key is compared exactly, unlike the child keys.
  if (!root || root->key != u"VS_VERSION_INFO") return std::nullopt;

  const std::optional<Entry> variables = ChildOf(record, *root, u"VarFileInfo");
  const std::optional<Entry> translation =
      variables ? ChildOf(record, *variables, u"Translation") : std::nullopt;
  // Each translation is a language and a code page.
  if (!translation || translation->valueEnd - translation->valueBegin < 4) return std::nullopt;
  // Only the first translation is read; any others are ignored.
  const std::u16string tableName = TableName(WordAt(record, translation->valueBegin),
                                             WordAt(record, translation->valueBegin + 2));

  const std::optional<Entry> strings = ChildOf(record, *root, u"StringFileInfo");
  const std::optional<Entry> table = strings ? ChildOf(record, *strings, tableName) : std::nullopt;
  const std::optional<Entry> value = table ? ChildOf(record, *table, name) : std::nullopt;
  if (!value) return std::nullopt;
  VersionText found;
  // The recorded length is passed on as it stands, whatever text is read.
  found.recordedLength = value->valueLength;
  // Stops at a terminator or at the clamped end of the value, so a value with no terminator is
  // still read whole.
  for (std::size_t at = value->valueBegin; at + 2 <= value->valueEnd; at += 2) {
    const char16_t unit = WordAt(record, at);
    if (unit == 0) break;
    found.text += unit;
  }
  return found;
}

}  // namespace vantrel
