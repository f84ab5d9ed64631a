#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// Whether a byte starts a double-byte character in the file's code page.
using LeadBytePredicate = bool (*)(unsigned char);

// A settings file held as its bytes, read and changed the way the system's
// profile functions read and change it, except that every line this class is
// not asked to change stays byte for byte.
//
// Lines end at CR LF, LF or CR; tab, vertical tab, form feed, ^Z and space are
// blanks around section names, key names and values. Names compare without regard to ASCII case;
// the first section of a name is the only one searched, and in it the first key of a name wins. A
// file that starts with a UTF-8 byte-order mark holds UTF-8 texts; any other file is in the code
// page that `isLeadByte` describes. Values go in and come out as bytes in the file's own encoding.
class IniDocument final {
 public:
  // The profile functions hand out at most this many characters of a value.
  static constexpr std::size_t kMaxValueCharacters = 2047;

  IniDocument(std::string bytes, LeadBytePredicate isLeadByte);

  const std::string& Bytes() const { return bytes_; }
  bool IsUtf8() const { return utf8_; }

  // The value of the key, quotes taken off and cut to kMaxValueCharacters;
  // nothing when the section, the key or its "=" is missing.
  std::optional<std::string> Value(std::string_view section, std::string_view key) const;

  // Replaces the value of the key in place, or adds "key=value" after the last
  // line of the section, or adds the section with the key at the end.
  void SetValue(std::string_view section, std::string_view key, std::string_view value);

  // The longest start of `text` of at most `limit` bytes that ends between
  // characters of the code page that `isLeadByte` describes.
  static std::string_view CutToBytes(std::string_view text, std::size_t limit,
                                     LeadBytePredicate isLeadByte);

 private:
  struct Line {
    std::size_t begin;      // first byte after the leading blanks
    std::size_t end;        // one past the last byte before the trailing blanks
    std::size_t next;       // start of the following line
    bool broken;            // ended by a line end, not by the end of the file
    bool header;            // a "[name]" line
    std::size_t nameBegin;  // section name, or key name without blanks
    std::size_t nameEnd;
    std::size_t valueBegin;  // after "=" and its blanks; npos when there is no "="
  };

  void Parse();
  std::size_t CharacterLength(std::size_t at) const;
  bool NameIs(const Line& line, std::string_view name) const;
  // Index of the section's header line and one past its last line.
  std::optional<std::pair<std::size_t, std::size_t>> FindSection(std::string_view section) const;
  std::optional<std::size_t> FindKey(std::string_view section, std::string_view key) const;
  std::string LineBreak() const;
  void InsertLines(std::size_t at, const std::string& lines);

  std::string bytes_;
  LeadBytePredicate isLeadByte_;
  bool utf8_ = false;
  std::size_t textBegin_ = 0;
  bool endsInLoneLeadByte_ = false;
  std::vector<Line> lines_;
};

}  // namespace vantrel
