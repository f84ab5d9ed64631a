/*
 * Checks FindVersionText against version records built here byte by byte. Node describes one
 * entry, and Encode writes it as little-endian words with its total length patched in last, so
 * nested Nodes make a whole record; Record, Table, String and Translation assemble the root, the
 * string table and the translation entries. The first test finds strings by key, ignoring case,
 * only in the table the first translation names. The second feeds every truncation and several
 * corrupted length words and expects no result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "version/VersionRecord.h"

namespace vantrel {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the word low byte first, the order in which the record's words are laid out.
void PutWord(Bytes& bytes, std::uint16_t word) {
  bytes.push_back(static_cast<std::uint8_t>(word & 0xFF));
  bytes.push_back(static_cast<std::uint8_t>(word >> 8));
}

// Pads with zeros to the next multiple of four; an aligned vector, the empty one included, is left
// as it is.
void Pad(Bytes& bytes) {
  while (bytes.size() % 4) bytes.push_back(0);
}

// Adds no terminator; String appends one where the layout needs it.
Bytes Text(std::u16string text) {
  Bytes bytes;
  for (char16_t unit : text) PutWord(bytes, unit);
  return bytes;
}

// One entry as resource compilers lay it out: its length, the value's length
// (characters for text, bytes otherwise), its kind, the key, then the value
// and the children on four-byte boundaries.
struct Node {
  std::u16string key;
  Bytes value;
  std::uint16_t valueLength = 0;
  bool text = false;
  std::vector<Node> children;

  Bytes Encode() const {
    Bytes bytes;
    // A placeholder for the entry's length, overwritten once all its bytes, children included, are
    // written.
    PutWord(bytes, 0);
    PutWord(bytes, valueLength);
    PutWord(bytes, text ? 1 : 0);
    for (char16_t unit : key) PutWord(bytes, unit);
    // Terminates the key, then pads so the value starts on a four-byte boundary.
    PutWord(bytes, 0);
    Pad(bytes);
    bytes.insert(bytes.end(), value.begin(), value.end());
    // Each child starts aligned, but nothing is padded after the value or the last child, so the
    // recorded length leaves out trailing padding.
    for (const Node& child : children) {
      Pad(bytes);
      const Bytes encoded = child.Encode();
      bytes.insert(bytes.end(), encoded.begin(), encoded.end());
    }
    bytes[0] = static_cast<std::uint8_t>(bytes.size() & 0xFF);
    bytes[1] = static_cast<std::uint8_t>(bytes.size() >> 8);
    return bytes;
  }
};

Node String(std::u16string key, std::u16string value) {
  const auto length = static_cast<std::uint16_t>(value.size() + 1);
  return {std::move(key), Text(value + u'\0'), length, true, {}};
}

Node Translation(Bytes languageAndCodePage) {
  const auto length = static_cast<std::uint16_t>(languageAndCodePage.size());
  // The Translation value length is its byte count; an empty or two-byte value holds no whole
  // pair, and both cases find nothing.
  return {u"VarFileInfo", {}, 0, true, {{u"Translation", languageAndCodePage, length, false, {}}}};
}

// The tests pair these bytes with the table named "041103A4"; a different first pair, as in the
// "only the first translation counts" case, finds nothing there.
const Bytes kJapaneseShiftJis = {0x11, 0x04, 0xA4, 0x03};

Node Record(Node translation, Node table) {
  return {u"VS_VERSION_INFO",
          Bytes(52, 0xBD),
          52,
          false,
          {{u"StringFileInfo", {}, 0, true, {std::move(table)}}, std::move(translation)}};
}

Node Table(std::u16string name, std::vector<Node> strings) {
  return {std::move(name), {}, 0, true, std::move(strings)};
}

// Drops recordedLength, so the table cases compare only the text or its absence.
std::optional<std::u16string> FileVersion(const Bytes& record) {
  const auto found = FindVersionText(record, u"FileVersion");
  if (!found) return std::nullopt;
  return found->text;
}

TEST(VersionRecord, FindsTheStringOfTheFirstTranslationsTable) {
  const Node wellFormed =
      Record(Translation(kJapaneseShiftJis),
             Table(u"041103A4", {String(u"CompanyName", u""), String(u"FileVersion", u"1.0.2.0"),
                                 String(u"ProductName", u"Vantrel")}));
  const auto found = FindVersionText(wellFormed.Encode(), u"fileversion");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->text, u"1.0.2.0");
  EXPECT_EQ(found->recordedLength, 8);
  EXPECT_EQ(FindVersionText(wellFormed.Encode(), u"ProductName")->text, u"Vantrel");

  struct Case {
    const char* what;
    Node record;
    std::optional<std::u16string> expected;
  };
  // Built with a terminator, then given only the three bare characters and a length of 3, so the
  // value ends without one.
  Node unterminated = String(u"FileVersion", u"9.8");
  unterminated.value = Text(u"9.8");
  unterminated.valueLength = 3;
  Node wideValue = String(u"FileVersion", u"1.0");
  wideValue.valueLength = 200;  // beyond its entry: the text ends with the entry
  const Case table[] = {
      {"table named in lower case",
       Record(Translation(kJapaneseShiftJis), Table(u"041103a4", {String(u"FileVersion", u"2")})),
       u"2"},
      {"only the first translation counts",
       Record(Translation({0x09, 0x04, 0xB0, 0x04, 0x11, 0x04, 0xA4, 0x03}),
              Table(u"041103A4", {String(u"FileVersion", u"2")})),
       std::nullopt},
      {"no translation",
       Record(Translation({}), Table(u"041103A4", {String(u"FileVersion", u"2")})), std::nullopt},
      {"half a translation",
       Record(Translation({0x11, 0x04}), Table(u"041103A4", {String(u"FileVersion", u"2")})),
       std::nullopt},
      {"no FileVersion",
       Record(Translation(kJapaneseShiftJis),
              Table(u"041103A4", {String(u"ProductVersion", u"2")})),
       std::nullopt},
      {"a terminator left out",
       Record(Translation(kJapaneseShiftJis), Table(u"041103A4", {unterminated})), u"9.8"},
      {"a value length beyond the entry",
       Record(Translation(kJapaneseShiftJis), Table(u"041103A4", {wideValue})), u"1.0"},
      {"another root", Node{u"VS_VERSION", {}, 0, false, {}}, std::nullopt},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FileVersion(c.record.Encode()), c.expected);
  }
}

// Where the entry with `key` starts: its key follows the three words of its
// header.
std::size_t EntryOffset(const Bytes& record, const std::u16string& key) {
  // Finds the first occurrence of the key's UTF-16 bytes and steps back over the length,
  // value-length and kind words; the key must occur, since a miss would give the record's size
  // minus 6.
  const Bytes text = Text(key);
  const auto found = std::search(record.begin(), record.end(), text.begin(), text.end());
  return static_cast<std::size_t>(found - record.begin()) - 6;
}

// Entries whose lengths do not fit their parent, and every cut of a record,
// are read without a step outside the bytes (the sanitizers watch).
TEST(VersionRecord, ReadsNothingOutsideTheRecord) {
  const Bytes record = Record(Translation(kJapaneseShiftJis),
                              Table(u"041103A4", {String(u"FileVersion", u"1.0.2.0")}))
                           .Encode();
  // Every proper prefix, down to the empty one, leaves the root's length word claiming more bytes
  // than remain, or leaves no length word at all.
  for (std::size_t size = 0; size < record.size(); ++size) {
    const Bytes cut(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(size));
    EXPECT_EQ(FileVersion(cut), std::nullopt) << size;
  }
  struct Case {
    const char* what;
    std::size_t at;  // the offset of a length word to overwrite
    std::uint16_t length;
  };
  for (const Case& c :
       {Case{"root longer than the record", 0, 0xFFFF},
        Case{"an entry of no length", EntryOffset(record, u"041103A4"), 0},
        Case{"a child longer than its parent", EntryOffset(record, u"FileVersion"), 0x400},
        Case{"a length that cuts the key", EntryOffset(record, u"StringFileInfo"), 10}}) {
    SCOPED_TRACE(c.what);
    Bytes broken = record;
    // Both bytes of the overwritten word must lie inside the record.
    ASSERT_LT(c.at + 1, broken.size());
    broken[c.at] = static_cast<std::uint8_t>(c.length & 0xFF);
    broken[c.at + 1] = static_cast<std::uint8_t>(c.length >> 8);
    EXPECT_EQ(FileVersion(broken), std::nullopt);
  }
}

}  // namespace
}  // namespace vantrel
