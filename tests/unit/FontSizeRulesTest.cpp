/*
 * Checks the rules behind the font size box. These cover the fixed list for scalable faces, the
 * conversion of raster cell heights to point sizes, and how typed text is read, filtered, replaced
 * or rejected.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Pref/FontSizeList.h"
#include "Pref/FontSizeText.h"
#include "config/EConvertError.h"

namespace vantrel {
namespace {

TEST(FontSizeList, OffersSixteenSizesForScalableFaces) {
  const std::vector<int> sizes(kScalableFontSizes.begin(), kScalableFontSizes.end());
  EXPECT_EQ(sizes,
            (std::vector<int>{8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72}));
}

// Points are (height - internalLeading) * 72 / ppi with halves rounded to even. For example, {16,
// 3} at 96 gives 13 * 0.75 = 9.75, which becomes 10; {6, 0} gives 4.5, which becomes 4; and {25,
// 5} at 120 gives 20 * 0.6 = 12.
TEST(FontSizeList, ConvertsRasterCellsToPointsHalvesToEven) {
  struct Case {
    RasterCell cell;
    int ppi;
    int points;
  };
  const Case cases[] = {
      {{16, 3}, 96, 10},                   // 9.75
      {{13, 0}, 96, 10},                   // 9.75 without leading
      {{12, 0}, 96, 9},  {{2, 0}, 96, 2},  // 1.5 -> 2
      {{6, 0}, 96, 4},                     // 4.5 -> 4
      {{10, 0}, 96, 8},                    // 7.5 -> 8
      {{16, 2}, 96, 10},                   // 10.5 -> 10
      {{17, 1}, 96, 12}, {{25, 5}, 120, 12}, {{1, 1}, 96, 0}, {{13, 0}, 72, 13},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RasterPointSize(c.cell, c.ppi), c.points)
        << c.cell.height << "-" << c.cell.internalLeading << "@" << c.ppi;
  }
}

TEST(FontSizeList, ListsRasterSizesOnceAscending) {
  // 13 px and 16-3 px are both 10 points at 96 dpi; the platform reports sizes in any order.
  const RasterCell cells[] = {{24, 3}, {13, 0}, {8, 0}, {16, 3}, {12, 0}, {6, 0}};
  // The six cells convert to 15.75, 9.75, 6, 9.75, 9 and 4.5 points, which become 16, 10, 6, 10, 9
  // and 4. The duplicate 10 is dropped and the rest are sorted.
  EXPECT_EQ(RasterPointSizes(cells, 96), (std::vector<int>{4, 6, 9, 10, 16}));
  EXPECT_TRUE(RasterPointSizes({}, 96).empty());
}

TEST(FontSizeText, ReselectsTheShownSizeOrTen) {
  const std::pair<const char*, int> cases[] = {
      {"12", 12}, {"1", 1},    {"999", 999}, {"", 10},    {"0", 10},   {"1000", 10},
      {"-5", 10}, {"abc", 10}, {"12a", 10},  {" 14", 14}, {"14 ", 10}, {"99999999999", 10},
  };
  // Only whole integers from 1 to 999 are reselected, and anything else gives 10. A leading blank
  // is accepted but a trailing one is not.
  for (const auto& [text, size] : cases) EXPECT_EQ(SizeToReselect(text), size) << text;
}

TEST(FontSizeText, AcceptsOnlyDigitsAndControlKeysWhileAFaceIsSelected) {
  // Digits and the listed control codes pass only while a face is selected, which the second
  // argument reports.
  for (const char32_t key : std::u32string_view(U"059\b\x03\x16\x18\x1A\r\x7F")) {
    EXPECT_TRUE(AcceptsSizeKey(key, true)) << int(key);
    EXPECT_FALSE(AcceptsSizeKey(key, false)) << int(key);
  }
  // Typed characters come whole: neither the full-width digit one (U+FF11)
  // nor the dotless i (U+0131) passes for its low byte, a control key or "1".
  for (const char32_t key : std::u32string_view(U"aZ-+ .$/:\u0082\u00A0\uFF11\u0131\U0001F550")) {
    EXPECT_FALSE(AcceptsSizeKey(key, true)) << int(key);
  }
}

TEST(FontSizeText, ReplacesUnusableSizesWhenTheFocusLeaves) {
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"", 10},
      {"0", 10},
      {"1000", 10},
      {"-3", 10},
      {"1", std::nullopt},
      {"999", std::nullopt},
      {"012", std::nullopt},
  };
  for (const auto& [text, replacement] : cases) {
    // An empty size or one outside 1..999 is replaced by 10. A usable size gives nullopt and stays
    // as typed, so "012" is not rewritten.
    EXPECT_EQ(SizeReplacementOnLeave(text), replacement) << text;
  }
}

TEST(FontSizeText, LeavesANonIntegerInPlaceAndReportsIt) {
  // Text that is not an integer, including one too long for an int or one with a trailing blank,
  // throws EConvertError with the text quoted in the message.
  for (const std::string text : {"abc", "99999999999", "1.5", "12 "}) {
    try {
      SizeReplacementOnLeave(text);
      ADD_FAILURE() << text << " accepted";
    } catch (const EConvertError& error) {
      EXPECT_EQ(error.Message(), "'" + text + "' は整数ではありません");
    }
  }
}

TEST(FontSizeText, ReadsTheSelectedSizeFromTheText) {
  const std::pair<const char*, int> cases[] = {
      {"12", 12}, {"0", 0}, {"1000", 1000}, {"", -1}, {"abc", -1}, {"1.5", -1}, {"$10", 16},
  };
  // Unlike SizeToReselect, no range is applied here: 0 and 1000 come back as they are,
  // non-integers give -1, and "$10" is read as hexadecimal 16.
  for (const auto& [text, size] : cases) EXPECT_EQ(SelectedSizeFromText(text), size) << text;
}

}  // namespace
}  // namespace vantrel
