#include <gtest/gtest.h>

#include <climits>

#include "config/SettingsPath.h"
#include "framework/AsciiCase.h"
#include "framework/DecimalText.h"
#include "framework/ErrorText.h"
#include "framework/Utf8.h"

namespace vantrel {
namespace {

TEST(ErrorDisplayText, AppendsAPeriodAfterCharactersAboveIt) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"abc", "abc."},
      {"ends.", "ends."},
      {"ends!", "ends!"},   // '!' sorts below '.'
      {"ends-", "ends-"},   // '-' too
      {"ends/", "ends/."},  // '/' sorts above
      {"'White' は整数ではありません", "'White' は整数ではありません."},
      // Every character beyond ASCII counts as one and sorts above '.', as
      // its lead byte did on code page 932.
      {"ア", "ア."},
      {"ｱ", "ｱ."},  // half-width katakana: one byte on code page 932
      {"時計🕐", "時計🕐."},
      {"é", "é."},
      // A stray byte is a character of its own.
      {"ab\x80", "ab\x80."},
  };
  for (const auto& [message, shown] : cases) EXPECT_EQ(ErrorDisplayText(message), shown) << message;
}

TEST(SettingsPath, CutsAfterTheLastSeparator) {
  const std::pair<std::wstring, std::wstring> cases[] = {
      {L"C:\\Tools\\Vantrel.exe", L"C:\\Tools\\zuvirozo.ini"},
      {L"C:\\Vantrel.exe", L"C:\\\\zuvirozo.ini"},  // a drive root keeps its backslash
      {L"C:Vantrel.exe", L"C:\\zuvirozo.ini"},
      {L"\\\\server\\share\\Vantrel.exe", L"\\\\server\\share\\zuvirozo.ini"},
      {L"Vantrel.exe", L"\\zuvirozo.ini"},
      // "表" is 0x95 0x5C in Shift-JIS; no character of any script is a separator.
      {L"C:\\表\\Vantrel.exe", L"C:\\表\\zuvirozo.ini"},
      {L"C:\\ソフト\\表.exe", L"C:\\ソフト\\zuvirozo.ini"},
      {L"C:\\Users\\時計🕐\\Vantrel.exe", L"C:\\Users\\時計🕐\\zuvirozo.ini"},
      {L"D:\\Ünïcødé\\Вантрел\\Vantrel.exe", L"D:\\Ünïcødé\\Вантрел\\zuvirozo.ini"},
      {L"\\\\?\\C:\\長い\\Vantrel.exe", L"\\\\?\\C:\\長い\\zuvirozo.ini"},
  };
  for (const auto& [module, settings] : cases) {
    EXPECT_TRUE(SettingsPathForModule(module) == settings);
  }
}

TEST(SettingsPath, AnEarlierVersionsVirtualizedCopyIsUnderTheDrivelessPath) {
  const std::wstring local = L"C:\\Users\\時計\\AppData\\Local";
  const std::pair<std::wstring, std::wstring> cases[] = {
      {L"C:\\Program Files (x86)\\Vantrel\\zuvirozo.ini",
       local + L"\\VirtualStore\\Program Files (x86)\\Vantrel\\zuvirozo.ini"},
      {L"\\\\?\\D:\\表\\zuvirozo.ini", local + L"\\VirtualStore\\表\\zuvirozo.ini"},
      {L"\\\\server\\share\\zuvirozo.ini", L""},  // never virtualized
      {L"C:zuvirozo.ini", L""},
  };
  for (const auto& [settings, copy] : cases) EXPECT_TRUE(VirtualStorePath(settings, local) == copy);
  EXPECT_TRUE(VirtualStorePath(L"C:\\Vantrel\\zuvirozo.ini", L"").empty());
}

TEST(DecimalText, PadsDigitsAfterTheSign) {
  const struct {
    int value;
    int minimumDigits;
    const char* text;
  } cases[] = {
      {0, 1, "0"},
      {7, 2, "07"},
      {59, 2, "59"},
      {123, 2, "123"},
      {2026, 4, "2026"},
      {9, 4, "0009"},
      {-5, 3, "-005"},
      {-123, 2, "-123"},
      {12, 0, "12"},
      {INT_MAX, 1, "2147483647"},
      {INT_MIN, 12, "-002147483648"},
  };
  for (const auto& c : cases) EXPECT_EQ(DecimalText(c.value, c.minimumDigits), c.text) << c.text;
}

TEST(AsciiCase, FoldsOnlyTheLettersAToZ) {
  EXPECT_TRUE(EqualsIgnoringAsciiCase("Terminal", "TERMINAL"));
  EXPECT_FALSE(EqualsIgnoringAsciiCase("Terminal", "Terminal "));
  EXPECT_TRUE(EqualsIgnoringAsciiCase("ＭＳ ゴシック", "ＭＳ ゴシック"));
  EXPECT_FALSE(EqualsIgnoringAsciiCase("ア", "ヂ"));
  // Full-width and accented letters are no A-Z.
  EXPECT_FALSE(EqualsIgnoringAsciiCase("ＭＳ", "ｍｓ"));
  EXPECT_FALSE(EqualsIgnoringAsciiCase("É", "é"));
}

TEST(Utf8, ReadsWholeCharactersAndStrayBytesAsOne) {
  struct Case {
    std::string text;
    char32_t code;
    std::size_t size;
  };
  const Case cases[] = {
      {"a", U'a', 1},
      {"é", U'é', 2},
      {"日", U'日', 3},
      {"🕐", U'🕐', 4},
      {"\x80", kReplacementCharacter, 1},              // a continuation byte alone
      {"\xE6\x97", kReplacementCharacter, 1},          // cut off
      {"\xC0\xAF", kReplacementCharacter, 1},          // overlong "/"
      {"\xED\xA0\x80", kReplacementCharacter, 1},      // a surrogate
      {"\xF4\x90\x80\x80", kReplacementCharacter, 1},  // beyond U+10FFFF
      {"\xFF", kReplacementCharacter, 1},
  };
  for (const Case& c : cases) {
    const Utf8Character read = Utf8CharacterAt(c.text, 0);
    EXPECT_EQ(read.code, c.code) << c.text;
    EXPECT_EQ(read.size, c.size) << c.text;
  }
  EXPECT_EQ(LastCharacterStart(""), 0u);
  EXPECT_EQ(LastCharacterStart("ab日"), 2u);
  EXPECT_EQ(LastCharacterStart("a🕐"), 1u);
  EXPECT_EQ(LastCharacterStart("a\xE6\x97"), 2u);  // the cut-off sequence's last byte
}

TEST(Utf8, ReplacesEachBrokenSequenceByOneReplacementCharacter) {
  const std::string r = "\xEF\xBF\xBD";
  const std::pair<std::string, std::string> cases[] = {
      {"ＭＳ ゴシック🕐", "ＭＳ ゴシック🕐"},
      {r, r},  // a real U+FFFD
      {"Ari\xE3\x81"
       "al",
       "Ari" + r + "al"},                   // cut off by a letter
      {"a\xF0\x9F\x98", "a" + r},           // cut off by the end
      {"\x80\xBF", r + r},                  // continuation bytes alone
      {"\xC0\xAF", r + r},                  // overlong "/"
      {"\xE0\x80\x80", r + r + r},          // overlong, seen at its second byte
      {"\xED\xA0\x80", r + r + r},          // a surrogate
      {"\xF4\x90\x80\x80", r + r + r + r},  // beyond U+10FFFF
      {"\xF5\xFF", r + r},
      {"", ""},
  };
  for (const auto& [text, wellFormed] : cases) EXPECT_EQ(WellFormedUtf8(text), wellFormed) << text;
}

TEST(Utf8, CutsToUtf16UnitsNeverHalfACharacter) {
  const std::string a30(30, 'a');
  const std::string a31(31, 'a');
  const std::pair<std::string, std::string> cases[] = {
      {"ＭＳ Ｐゴシック", "ＭＳ Ｐゴシック"},
      {a31, a31},
      {a31 + "b", a31},
      {a30 + "日本", a30 + "日"},  // a character of three bytes takes one unit
      {a30 + "🕐", a30},            // two units would not fit in the one left
      {std::string(29, 'a') + "🕐x", std::string(29, 'a') + "🕐"},
      {"", ""},
  };
  for (const auto& [text, cut] : cases) EXPECT_EQ(CutToUtf16Units(text, 31), cut) << text;
}

}  // namespace
}  // namespace vantrel
