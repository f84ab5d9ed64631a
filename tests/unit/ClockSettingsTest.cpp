/*
 * Checks LoadClockSettings and SaveClockSettings against MemorySettingsStore, an in-memory file
 * that counts its saves and can be told to refuse them. The tests cover the defaults, the rule for
 * reading integers, the key order of a new file, saves that change only the seven values, colours
 * that would not read back, and refused saves reaching the caller as EIniFileException.
 */
#include "config/ClockSettings.h"

#include <gtest/gtest.h>

#include <string>

#include "MemorySettingsStore.h"
#include "config/EIniFileException.h"

namespace vantrel {
namespace {

TEST(ClockSettings, WithoutAFileTheClockIsWhiteUnderlinedTerminalAtTheCorner) {
  const ClockSettings expected{0, 0, 0, "Terminal", 14, "clWhite", 2};
  EXPECT_EQ(LoadClockSettings(MemorySettingsStore()), expected);
  // Only the [System] section is read, so a key under [Other] leaves every default in place.
  EXPECT_EQ(LoadClockSettings(MemorySettingsStore("[Other]\r\nDispFontSize=20\r\n")), expected);
}

TEST(ClockSettings, ReadsEachKeyWithTheIntegerRuleAndItsOwnDefault) {
  struct Case {
    const char* what;
    const char* lines;  // of [System]
    ClockSettings expected;
  };
  // An integer may be decimal, or hexadecimal after "0x", "$" or "x", with blanks around it and
  // anywhere in int's range. A fraction, a suffix, an empty text, 2147483648 or an exponent falls
  // back to that key's own default, and no value is clamped. The minimum is written as -2147483647
  // - 1 because 2147483648 alone does not fit an int.
  const Case cases[] = {
      {"every key",
       "LastPositX=-300\nLastPositY=5000\nDispFormat=1\nDispFontName=Arial\n"
       "DispFontSize=16\nDispFontColor=$0000FF\nDispFontStyle=3\n",
       {-300, 5000, 1, "Arial", 16, "$0000FF", 3}},
      {"names in any case",
       "lastpositx=7\nDISPFONTSIZE=9\n",
       {7, 0, 0, "Terminal", 9, "clWhite", 2}},
      {"hexadecimal forms",
       "LastPositX=0x10\nLastPositY=$10\nDispFontSize=x10\n",
       {16, 16, 0, "Terminal", 16, "clWhite", 2}},
      {"blanks around a number", "DispFontSize=  16  \n", {0, 0, 0, "Terminal", 16, "clWhite", 2}},
      {"the extremes",
       "LastPositX=-2147483648\nLastPositY=2147483647\n",
       {-2147483647 - 1, 2147483647, 0, "Terminal", 14, "clWhite", 2}},
      {"texts that are no integer read as each default",
       "LastPositX=1.5\nLastPositY=12px\nDispFormat=\nDispFontSize=2147483648\n"
       "DispFontStyle=1e2\n",
       {0, 0, 0, "Terminal", 14, "clWhite", 2}},
      {"empty texts stay empty", "DispFontName=\nDispFontColor=\n", {0, 0, 0, "", 14, "", 2}},
      {"nothing is bounded",
       "DispFormat=2\nDispFontSize=-1\nDispFontStyle=4\n",
       {0, 0, 2, "Terminal", -1, "clWhite", 4}},
      {"UTF-8 face and a colour in capitals",
       "DispFontName=ＭＳ ゴシック\nDispFontColor=CLRED\n",
       {0, 0, 0, "ＭＳ ゴシック", 14, "CLRED", 2}},
  };
  for (const Case& c : cases) {
    const MemorySettingsStore store(std::string("[System]\n") + c.lines);
    EXPECT_EQ(LoadClockSettings(store), c.expected) << c.what;
  }
}

TEST(ClockSettings, ANewFileGetsTheSevenKeysInTheirOrder) {
  MemorySettingsStore store;
  const ClockSettings settings{5, 6, 1, "Arial", 16, "clRed", 3};
  SaveClockSettings(store, settings, -20, 30);
  // A new file gets the section and the keys with "\r\n", with DispFormat written last, and a
  // single save.
  EXPECT_EQ(store.file,
            "[System]\r\nLastPositX=-20\r\nLastPositY=30\r\nDispFontName=Arial\r\n"
            "DispFontSize=16\r\nDispFontColor=clRed\r\nDispFontStyle=3\r\nDispFormat=1\r\n");
  EXPECT_EQ(store.saves, 1);
  EXPECT_EQ(LoadClockSettings(store), (ClockSettings{-20, 30, 1, "Arial", 16, "clRed", 3}));
}

TEST(ClockSettings, ASaveChangesOnlyTheSevenValues) {
  MemorySettingsStore store(
      "; mine\n[Other]\nDispFormat=9\n[system]\ndispformat=0\nExtra=x\nLastPositX=1\n");
  SaveClockSettings(store, ClockSettings{}, 2, 3);
  // The file's "\n" endings are kept for the added lines. The lowercase "dispformat=0" already
  // holds the value and stays as it is, and [Other] is never touched.
  EXPECT_EQ(store.file,
            "; mine\n[Other]\nDispFormat=9\n[system]\ndispformat=0\nExtra=x\nLastPositX=2\n"
            "LastPositY=3\nDispFontName=Terminal\nDispFontSize=14\nDispFontColor=clWhite\n"
            "DispFontStyle=2\n");
}

TEST(ClockSettings, AColourThatCannotBeReadBackKeepsTheFilesOwn) {
  struct Case {
    const char* colour;
    const char* saved;
  };
  // A colour is written only if it would read back. Empty text, "White" and "clRed " with its
  // trailing blank keep the file's clNavy. Any case of a cl name, "$" hex, decimal and other cl
  // names are written.
  const Case cases[] = {
      {"", "clNavy"},
      {"White", "clNavy"},
      {"clRed ", "clNavy"},
      {"CLRED", "CLRED"},
      {"$0000FF", "$0000FF"},
      {"16711680", "16711680"},
      {"clBtnFace", "clBtnFace"},
  };
  for (const Case& c : cases) {
    MemorySettingsStore store("[System]\nDispFontColor=clNavy\n");
    ClockSettings settings;
    settings.dispFontColor = c.colour;
    SaveClockSettings(store, settings, 0, 0);
    EXPECT_EQ(LoadClockSettings(store).dispFontColor, c.saved) << c.colour;
  }
  // Into a file without a colour, such a save leaves the key out: it reads as white.
  MemorySettingsStore empty;
  SaveClockSettings(empty, ClockSettings{0, 0, 0, "Arial", 14, "", 2}, 0, 0);
  EXPECT_EQ(empty.file.find("DispFontColor"), std::string::npos);
}

TEST(ClockSettings, ARefusedSaveReachesTheCallerAndLeavesTheFile) {
  MemorySettingsStore store("[System]\nLastPositX=1\n");
  // With saves refused, the exception must pass through SaveClockSettings and the stored text must
  // stay as it was.
  store.refuseSaves = true;
  EXPECT_THROW(SaveClockSettings(store, ClockSettings{}, 9, 9), EIniFileException);
  EXPECT_EQ(store.file, "[System]\nLastPositX=1\n");
}

}  // namespace
}  // namespace vantrel
