/*
 * Checks that IniDocument reads values by the profile-function rules: blanks, quotes, duplicate
 * keys and sections, every line-end style, a byte-order mark, and the 1024-independent character
 * limit. It also checks that writes change only the given keys and keep every other byte.
 * Documents are built with the Shift-JIS lead-byte test, so a trail byte that equals "]", "\" or a
 * line end is never taken as syntax.
 */
#include "config/IniDocument.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "framework/ShiftJis.h"

namespace vantrel {
namespace {

// The lead-byte predicate decides which byte pairs count as one character, both when reading and
// when cutting values.
IniDocument ShiftJisDocument(std::string bytes) {
  return IniDocument(std::move(bytes), IsShiftJisLeadByte);
}

struct ReadCase {
  const char* what;
  std::string file;
  const char* key;
  // nullopt means the key is not found, which is different from an empty value.
  std::optional<std::string> value;
};

TEST(IniDocumentTest, ReadsValuesAsTheProfileFunctionsDo) {
  const std::string sjisBracket = "\x83\x5D";  // a katakana whose second byte is "]"
  const ReadCase cases[] = {
      {"plain", "[System]\r\nDispFontSize=16\r\n", "DispFontSize", "16"},
      {"names in any case", "[system]\r\ndispfontsize=16\r\n", "DispFontSize", "16"},
      {"blanks around name and value", "[System]\r\n \tKey \t=  v a \t\r\n", "Key", "v a"},
      {"^Z counts as a blank", "[System]\r\nKey=v\x1A\r\n", "Key", "v"},
      {"double quotes", "[System]\r\nKey=\"a b\"\r\n", "Key", "a b"},
      {"single quotes", "[System]\r\nKey='a'\r\n", "Key", "a"},
      {"unmatched quotes stay", "[System]\r\nKey=\"a'\r\n", "Key", "\"a'"},
      {"a lone quote stays", "[System]\r\nKey=\"\r\n", "Key", "\""},
      {"empty quotes", "[System]\r\nKey=\"\"\r\n", "Key", ""},
      {"empty value", "[System]\r\nKey=\r\n", "Key", ""},
      {"no equals sign", "[System]\r\nKey\r\n", "Key", std::nullopt},
      {"first of duplicate keys", "[System]\r\nKey=1\r\nKey=2\r\n", "Key", "1"},
      {"only the first section of a name", "[System]\r\nA=1\r\n[System]\r\nKey=2\r\n", "Key",
       std::nullopt},
      {"blanks inside brackets", "[ System\t]\r\nKey=1\r\n", "Key", "1"},
      {"a header ends at its last bracket", "[System]]\r\nKey=1\r\n", "Key", std::nullopt},
      {"text after the bracket", "[System] ; mine\r\nKey=1\r\n", "Key", "1"},
      {"keys before any section", "Key=1\r\n[System]\r\n", "Key", std::nullopt},
      {"a comment is a key of its own", "[System]\r\n;Key=1\r\n", "Key", std::nullopt},
      {"LF line ends", "[System]\nA=1\nKey=2\n", "Key", "2"},
      {"CR line ends", "[System]\rA=1\rKey=2\r", "Key", "2"},
      {"mixed line ends", "[System]\n\rA=1\r\r\nKey=2\r\n", "Key", "2"},
      {"UTF-8 byte-order mark", "\xEF\xBB\xBF[System]\r\nKey=2\r\n", "Key", "2"},
      {"no last line end", "[System]\r\nKey=2", "Key", "2"},
      {"a NUL ends the value", std::string("[System]\r\nKey=ab\0cd\r\n", 22), "Key", "ab"},
      {"Shift-JIS trail byte looks like a bracket",
       "[System" + sjisBracket + "]\r\nKey=1\r\n[System]\r\nKey=2\r\n", "Key", "2"},
      {"Shift-JIS value ending in a backslash byte", "[System]\r\nKey=\x95\x5C\r\n", "Key",
       "\x95\x5C"},
      {"a lead byte takes the line end with it", "[System]\r\nKey=\x83\nNext=1\r\n", "Next",
       std::nullopt},
  };
  for (const ReadCase& test : cases) {
    // In the Shift-JIS header case, the first header's bracket is a trail byte, so that section
    // has another name and only the second [System] supplies "2". In the lead-byte case, the line
    // end becomes the trail byte, so "Next=1" is part of the Key line.
    EXPECT_EQ(ShiftJisDocument(test.file).Value("System", test.key), test.value) << test.what;
  }
}

// The limit counts characters, not bytes. Quoted values keep their quotes through the cut, so
// limit - 1 characters plus two quotes still come back unquoted, while one more character costs
// one.
TEST(IniDocumentTest, CutsValuesAtTheCharacterLimit) {
  const std::size_t limit = IniDocument::kMaxValueCharacters;
  struct Case {
    const char* what;
    std::string value;
    std::size_t expectedSize;
  };
  const Case cases[] = {
      {"long", std::string(3000, 'a'), limit},
      {"quoted and fitting", "\"" + std::string(limit - 1, 'a') + "\"", limit - 1},
      {"quoted, one too long: the functions drop a character",
       "\"" + std::string(limit, 'a') + "\"", limit - 1},
      {"quoted, longer: the quote is cut off", "\"" + std::string(limit + 1, 'a') + "\"", limit},
      {"double-byte characters count once",
       [] {
         std::string text;
         for (int i = 0; i < 3000; ++i) text += "\x82\xA0";
         return text;
       }(),
       2 * limit},
  };
  for (const Case& test : cases) {
    const auto value =
        ShiftJisDocument("[System]\r\nKey=" + test.value + "\r\n").Value("System", "Key");
    ASSERT_TRUE(value) << test.what;
    EXPECT_EQ(value->size(), test.expectedSize) << test.what;
  }
  const std::string doubled = "\x82\xA0\x82\xA0";
  // A cut never splits a two-byte character: a limit of 3 bytes keeps only the first pair.
  EXPECT_EQ(IniDocument::CutToBytes(doubled, 3, IsShiftJisLeadByte), "\x82\xA0");
  EXPECT_EQ(IniDocument::CutToBytes("abc", 2, IsShiftJisLeadByte), "ab");
}

struct WriteCase {
  const char* what;
  std::string before;
  std::string after;
};

// Each case sets A to "1" and B to "two", compares the bytes, and reads both values back. Replaced
// values keep the blanks around the name and after the value. Missing keys go after the section's
// last non-blank line, and new lines use the file's own line end.
TEST(IniDocumentTest, ChangesOnlyTheValuesItIsGiven) {
  const WriteCase cases[] = {
      {"a new file", "", "[System]\r\nA=1\r\nB=two\r\n"},
      {"values replaced in place, everything else kept",
       "; notes\r\n\r\n[Other]\r\n  x = 1  \r\n\r\n[ S ]\r\n[System]\r\nb = old  "
       "\r\nMine=1\r\na=\r\n",
       "; notes\r\n\r\n[Other]\r\n  x = 1  \r\n\r\n[ S ]\r\n[System]\r\nb = two  "
       "\r\nMine=1\r\na=1\r\n"},
      {"missing keys after the section's last line, before blank lines",
       "[System]\r\nMine=1\r\n\r\n[Other]\r\n",
       "[System]\r\nMine=1\r\nA=1\r\nB=two\r\n\r\n[Other]\r\n"},
      {"a key without equals sign takes one", "[System]\r\nA\r\n", "[System]\r\nA=1\r\nB=two\r\n"},
      {"a missing section goes at the end", "[Other]\r\nx=1",
       "[Other]\r\nx=1\r\n[System]\r\nA=1\r\nB=two\r\n"},
      {"LF files get LF lines", "[System]\nMine=1\n", "[System]\nMine=1\nA=1\nB=two\n"},
      {"the byte-order mark stays", "\xEF\xBB\xBF[System]\r\nA=0\r\n",
       "\xEF\xBB\xBF[System]\r\nA=1\r\nB=two\r\n"},
      {"quoted values lose their quotes", "[System]\r\nB='x'\r\n", "[System]\r\nB=two\r\nA=1\r\n"},
      {"only the first section of a name", "[System]\r\n[System]\r\nA=0\r\n",
       "[System]\r\nA=1\r\nB=two\r\n[System]\r\nA=0\r\n"},
      {"CR files get CR lines", "[System]\rA=0\r", "[System]\rA=1\rB=two\r"},
      {"a lead byte alone at the end keeps its own line", "[Other]\nx=\x83",
       "[Other]\nx=\x83\n\n[System]\nA=1\nB=two\n"},
      {"a broken UTF-8 sequence takes no line end", "\xEF\xBB\xBF[System]\r\nA=\xE6\r\nB=0\r\n",
       "\xEF\xBB\xBF[System]\r\nA=1\r\nB=two\r\n"},
  };
  for (const WriteCase& test : cases) {
    IniDocument document = ShiftJisDocument(test.before);
    document.SetValue("System", "A", "1");
    document.SetValue("System", "B", "two");
    EXPECT_EQ(document.Bytes(), test.after) << test.what;
    EXPECT_EQ(document.Value("System", "A"), "1") << test.what;
    EXPECT_EQ(document.Value("System", "B"), "two") << test.what;
  }
}

TEST(IniDocumentTest, ShiftJisValuesGoInAndComeOutUnchanged) {
  const std::string face = "\x82\x6C\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4E";  // a face name
  IniDocument document = ShiftJisDocument("[System]\r\nDispFontName=\x95\x5C\r\n");
  // The new value's 0x5C trail byte must not be escaped or cut, and it must read back byte for
  // byte.
  document.SetValue("System", "DispFontName", face);
  EXPECT_EQ(document.Bytes(), "[System]\r\nDispFontName=" + face + "\r\n");
  EXPECT_EQ(document.Value("System", "DispFontName"), face);
}

}  // namespace
}  // namespace vantrel
