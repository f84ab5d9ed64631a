/*
 * Keeps a settings file as its raw bytes plus a table of Line records that hold only byte offsets
 * into those bytes. Parse rebuilds the table in one pass over whole characters. FindSection,
 * FindKey and Value read through the table, and SetValue either edits the bytes in place or
 * appends lines through InsertLines. Every edit ends in a fresh Parse, so any Line or offset taken
 * before an edit is stale afterwards.
 */
#include "config/IniDocument.h"

#include <utility>

#include "framework/AsciiCase.h"

namespace vantrel {
namespace {

// When the file starts with this mark, textBegin_ skips it, so parsing and LineBreak never treat
// it as part of the first line.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// The blanks of the profile functions: ASCII white space and ^Z, the end mark
// of old DOS files.
bool IsBlank(char byte) { return (byte >= '\t' && byte <= '\r') || byte == ' ' || byte == 0x1A; }

// Value strips a quote pair only when the closing byte is the same kind as the opening one.
bool IsQuote(char byte) { return byte == '"' || byte == '\''; }

// The expected sequence length from the lead byte alone, for example 0xE3 gives 3; continuation
// bytes and stray bytes below 0xC0 give 1.
std::size_t Utf8Length(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

IniDocument::IniDocument(std::string bytes, LeadBytePredicate isLeadByte)
    : bytes_(std::move(bytes)), isLeadByte_(isLeadByte) {
  // The encoding is decided once, at construction; later edits never change it.
  utf8_ = bytes_.starts_with(kUtf8Mark);
  textBegin_ = utf8_ ? kUtf8Mark.size() : 0;
  Parse();
}

std::size_t IniDocument::CharacterLength(std::size_t at) const {
  const auto byte = static_cast<unsigned char>(bytes_[at]);
  // In code-page mode a lead byte swallows the next byte whatever it is, even a line end; only a
  // lead byte that is the file's last byte stays one byte long.
  if (!utf8_) return isLeadByte_(byte) && at + 1 < bytes_.size() ? 2 : 1;
  // A broken UTF-8 sequence ends where its continuation bytes end.
  std::size_t length = 1;
  // Stops at the first non-continuation byte, so E3 81 41 gives a length of 2 and the 41 starts
  // the next character.
  while (length < Utf8Length(byte) && at + length < bytes_.size() &&
         (static_cast<unsigned char>(bytes_[at + length]) & 0xC0) == 0x80) {
    ++length;
  }
  return length;
}

void IniDocument::Parse() {
  lines_.clear();
  endsInLoneLeadByte_ = false;
  std::size_t at = textBegin_;
  while (at < bytes_.size()) {
    // Until text is seen, begin, end and the name sit at the line start; valueBegin stays npos
    // unless an "=" turns up.
    Line line{at, at, at, false, false, at, at, std::string::npos};
    bool leading = true;
    std::size_t equals = std::string::npos;
    std::size_t lastBracket = std::string::npos;
    // Characters, not bytes: the second byte of a double-byte character may
    // look like "]" or even like a line end.
    while (at < bytes_.size()) {
      const std::size_t length = CharacterLength(at);
      const char byte = bytes_[at];
      // This is reassigned for every character, so only the last one counts: it is true when the
      // file's final byte is a lone lead byte in code-page mode.
      endsInLoneLeadByte_ =
          !utf8_ && at + 1 == bytes_.size() && isLeadByte_(static_cast<unsigned char>(byte));
      at += length;
      // Only a one-byte character can end a line, so a trail byte that equals LF or CR never does;
      // CR LF counts as one break.
      if (length == 1 && (byte == '\n' || byte == '\r')) {
        if (byte == '\r' && at < bytes_.size() && bytes_[at] == '\n') ++at;
        line.broken = true;
        break;
      }
      if (length == 1 && IsBlank(byte)) {
        // Leading blanks move begin forward. Blanks after text never move end, which is how
        // trailing blanks are cut.
        if (leading) line.begin = at;
        continue;
      }
      leading = false;
      line.end = at;
      // Only the first "=" splits the line, so "a=b=c" is key "a" with value "b=c". The last "]"
      // closes a header, so "[a]b]" names section "a]b".
      if (length == 1 && byte == '=' && equals == std::string::npos) equals = at - 1;
      if (length == 1 && byte == ']') lastBracket = at - 1;
    }
    line.next = at;
    // On a line of blanks only, begin has passed every blank while end stayed at the line start;
    // this makes the line empty.
    if (line.end < line.begin) line.end = line.begin;
    if (line.begin < line.end && bytes_[line.begin] == '[' && lastBracket != std::string::npos) {
      line.header = true;
      line.nameBegin = line.begin + 1;
      line.nameEnd = lastBracket;
      while (line.nameBegin < line.nameEnd && IsBlank(bytes_[line.nameBegin])) ++line.nameBegin;
      while (line.nameEnd > line.nameBegin && IsBlank(bytes_[line.nameEnd - 1])) --line.nameEnd;
    } else {
      line.nameBegin = line.begin;
      // A line without "=" still gets a name (the whole line) so that FindKey can match it, but
      // its valueBegin stays npos.
      line.nameEnd = equals == std::string::npos ? line.end : equals;
      while (line.nameEnd > line.nameBegin && IsBlank(bytes_[line.nameEnd - 1])) --line.nameEnd;
      if (equals != std::string::npos) {
        line.valueBegin = equals + 1;
        while (line.valueBegin < line.end && IsBlank(bytes_[line.valueBegin])) ++line.valueBegin;
      }
    }
    lines_.push_back(line);
  }
}

bool IniDocument::NameIs(const Line& line, std::string_view name) const {
  std::string_view stored(bytes_.data() + line.nameBegin, line.nameEnd - line.nameBegin);
  stored = stored.substr(0, stored.find('\0'));  // the functions see a C string
  return EqualsIgnoringAsciiCase(stored, name);
}

std::optional<std::pair<std::size_t, std::size_t>> IniDocument::FindSection(
    std::string_view section) const {
  for (std::size_t header = 0; header < lines_.size(); ++header) {
    // Only the first header of a matching name is used; its section runs to the next header of any
    // name, or to the end of the file.
    if (!lines_[header].header || !NameIs(lines_[header], section)) continue;
    std::size_t end = header + 1;
    while (end < lines_.size() && !lines_[end].header) ++end;
    return std::pair{header, end};
  }
  return std::nullopt;
}

std::optional<std::size_t> IniDocument::FindKey(std::string_view section,
                                                std::string_view key) const {
  const auto range = FindSection(section);
  if (!range) return std::nullopt;
  for (std::size_t index = range->first + 1; index < range->second; ++index) {
    const Line& line = lines_[index];
    // Blank lines are skipped. A matching line without "=" still ends the search, so Value then
    // gives nothing even when a later line has the key.
    if (line.begin < line.end && NameIs(line, key)) return index;
  }
  return std::nullopt;
}

std::optional<std::string> IniDocument::Value(std::string_view section,
                                              std::string_view key) const {
  const auto index = FindKey(section, key);
  if (!index || lines_[*index].valueBegin == std::string::npos) return std::nullopt;
  const Line& line = lines_[*index];
  std::size_t begin = line.valueBegin;
  std::size_t stop = line.valueBegin;
  while (stop < line.end && bytes_[stop] != '\0') stop += CharacterLength(stop);
  stop = std::min(stop, line.end);
  const bool quoted =
      stop - begin >= 2 && IsQuote(bytes_[begin]) && bytes_[stop - 1] == bytes_[begin];
  if (quoted) ++begin;
  // At most kMaxValueCharacters characters are copied; the closing quote is
  // dropped only when the value fits, and one character more is dropped when
  // the value is exactly one character too long, as the functions do.
  std::size_t end = begin;
  std::size_t lastStart = begin;
  std::size_t characters = 0;
  // Worked case: "abc" in quotes counts 4 characters after the opening quote; that fits, so end
  // falls back to lastStart, the closing quote, and gives abc. At 2048 characters, lastStart is
  // the 2047th, so only 2046 are kept.
  for (std::size_t at = begin; at < stop; at += CharacterLength(at), ++characters) {
    if (characters < kMaxValueCharacters) {
      lastStart = at;
      end = at + CharacterLength(at);
    }
  }
  if (quoted && characters <= kMaxValueCharacters + 1) end = lastStart;
  return bytes_.substr(begin, end - begin);
}

std::string_view IniDocument::CutToBytes(std::string_view text, std::size_t limit,
                                         LeadBytePredicate isLeadByte) {
  std::size_t end = 0;
  while (end < text.size()) {
    const std::size_t length = isLeadByte(static_cast<unsigned char>(text[end])) ? 2 : 1;
    if (end + length > limit) break;
    end += length;
  }
  // The cut is needed because a lone lead byte at the very end can push end one past the text's
  // size.
  return text.substr(0, std::min(end, text.size()));
}

// The first line break in the file decides the style. A file with no line break at all gets CR LF.
std::string IniDocument::LineBreak() const {
  for (const Line& line : lines_) {
    if (line.next > textBegin_ && bytes_[line.next - 1] == '\n') {
      // The byte two back must still lie after textBegin_ before it is read as the CR of a CR LF.
      return line.next >= textBegin_ + 2 && bytes_[line.next - 2] == '\r' ? "\r\n" : "\n";
    }
    if (line.next > textBegin_ && bytes_[line.next - 1] == '\r') return "\r";
  }
  return "\r\n";
}

void IniDocument::InsertLines(std::size_t at, const std::string& lines) {
  std::string text = lines;
  // Text added at the end of a file whose last line has no break would otherwise join that line.
  // An empty file gets no break first.
  if (at == bytes_.size() && !lines_.empty() && !lines_.back().broken) {
    // A lead byte alone at the end takes the first line end for its second
    // byte, as the system reads it: a second one ends the line.
    text = (endsInLoneLeadByte_ ? LineBreak() + LineBreak() : LineBreak()) + text;
  }
  bytes_.insert(at, text);
  Parse();
}

void IniDocument::SetValue(std::string_view section, std::string_view key, std::string_view value) {
  // The line break is chosen before any edit, from the file as it stands.
  const std::string pair = std::string(key) + "=" + std::string(value) + LineBreak();
  if (const auto index = FindKey(section, key)) {
    const Line& line = lines_[*index];
    // A value that is already there byte for byte changes nothing: a save of
    // unchanged settings then costs no parse of a long file.
    if (line.valueBegin != std::string::npos &&
        std::string_view(bytes_).substr(line.valueBegin, line.end - line.valueBegin) == value) {
      return;
    }
    if (line.valueBegin == std::string::npos) {
      // A key written without "=" gets "=value" right after its name, ahead of any trailing
      // blanks.
      bytes_.insert(line.end, "=" + std::string(value));
    } else {
      // The whole span up to end is replaced, quotes included, so the value is stored exactly as
      // given.
      bytes_.replace(line.valueBegin, line.end - line.valueBegin, value);
    }
    Parse();
  } else if (const auto range = FindSection(section)) {
    // The new key goes after the section's last non-blank line (or after its header), ahead of the
    // blank lines that come before the next header.
    std::size_t last = range->first;
    for (std::size_t index = range->first + 1; index < range->second; ++index) {
      if (lines_[index].begin < lines_[index].end) last = index;
    }
    InsertLines(lines_[last].next, pair);
  } else {
    // When the section is missing, both the section and the key are added at the end of the file;
    // InsertLines first ends an unfinished last line.
    InsertLines(bytes_.size(), "[" + std::string(section) + "]" + LineBreak() + pair);
  }
}

}  // namespace vantrel
