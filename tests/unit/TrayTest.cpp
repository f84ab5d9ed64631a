/*
 * Checks two pieces of tray handling. TrayMouseTracker turns each shell report for a button into
 * the events it raises, in order: a press arms that button alone, and a release of an armed left
 * or right button raises Click before MouseUp. A left double-click report raises DoubleClick and
 * then a MouseDown whose third field is true. TrayTooltipFromHint keeps the hint up to its first
 * bar, cut to 63 Shift-JIS bytes on code page 932 and to 63 characters elsewhere;
 * TextCountingForCodePage picks the counting and CountOf gives one character's count.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tray/TrayMouseTracker.h"
#include "tray/TrayTooltip.h"

namespace vantrel {
namespace {

using Kind = TrayEventKind;
constexpr TrayButton kLeft = TrayButton::Left;
constexpr TrayButton kRight = TrayButton::Right;
constexpr TrayButton kMiddle = TrayButton::Middle;

// One report fed to the tracker and the events it must return for it, compared in order and in
// full, so any extra or missing event fails.
struct Step {
  TrayReport report;
  TrayButton button;
  std::vector<TrayEvent> events;
};

void Play(TrayMouseTracker& tracker, const std::vector<Step>& steps, const char* name) {
  // Steps run on the same tracker in turn, so what a press armed carries into later reports; the
  // index in the message names the failing report.
  for (std::size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(tracker.Report(steps[i].report, steps[i].button), steps[i].events)
        << name << ", report " << i;
  }
}

TEST(TrayMouseTracker, RaisesTheEventsOfEachReportInOrder) {
  const TrayEvent move{Kind::MouseMove};
  // The Up that follows a DoubleClick report raises no Click for any button, so a double-click
  // yields exactly one Click.
  const std::pair<const char*, std::vector<Step>> cases[] = {
      {"move", {{TrayReport::Move, kLeft, {move}}, {TrayReport::Move, kRight, {move}}}},
      {"left click",
       {{TrayReport::Down, kLeft, {{Kind::MouseDown, kLeft}}},
        {TrayReport::Move, kLeft, {move}},
        {TrayReport::Up, kLeft, {{Kind::Click, kLeft}, {Kind::MouseUp, kLeft}}}}},
      {"right click",
       {{TrayReport::Down, kRight, {{Kind::MouseDown, kRight}}},
        {TrayReport::Up, kRight, {{Kind::Click, kRight}, {Kind::MouseUp, kRight}}}}},
      {"middle click is none",
       {{TrayReport::Down, kMiddle, {{Kind::MouseDown, kMiddle}}},
        {TrayReport::Up, kMiddle, {{Kind::MouseUp, kMiddle}}},
        {TrayReport::DoubleClick, kMiddle, {{Kind::MouseDown, kMiddle, true}}},
        {TrayReport::Up, kMiddle, {{Kind::MouseUp, kMiddle}}}}},
      {"release without a press",
       {{TrayReport::Up, kLeft, {{Kind::MouseUp, kLeft}}},
        {TrayReport::Up, kRight, {{Kind::MouseUp, kRight}}}}},
      // The shell's order for a double-click: down, up, double-click, up.
      {"left double-click",
       {{TrayReport::Down, kLeft, {{Kind::MouseDown, kLeft}}},
        {TrayReport::Up, kLeft, {{Kind::Click, kLeft}, {Kind::MouseUp, kLeft}}},
        {TrayReport::DoubleClick, kLeft, {{Kind::DoubleClick}, {Kind::MouseDown, kLeft, true}}},
        {TrayReport::Up, kLeft, {{Kind::MouseUp, kLeft}}}}},
      {"right double-click",
       {{TrayReport::Down, kRight, {{Kind::MouseDown, kRight}}},
        {TrayReport::Up, kRight, {{Kind::Click, kRight}, {Kind::MouseUp, kRight}}},
        {TrayReport::DoubleClick, kRight, {{Kind::MouseDown, kRight, true}}},
        {TrayReport::Up, kRight, {{Kind::MouseUp, kRight}}}}},
      // Each button keeps its own flag: a right release does not fire the left click.
      {"buttons armed apart",
       {{TrayReport::Down, kLeft, {{Kind::MouseDown, kLeft}}},
        {TrayReport::Up, kRight, {{Kind::MouseUp, kRight}}},
        {TrayReport::Down, kRight, {{Kind::MouseDown, kRight}}},
        {TrayReport::Up, kLeft, {{Kind::Click, kLeft}, {Kind::MouseUp, kLeft}}},
        {TrayReport::Up, kLeft, {{Kind::MouseUp, kLeft}}},
        {TrayReport::Up, kRight, {{Kind::Click, kRight}, {Kind::MouseUp, kRight}}}}},
  };
  for (const auto& [name, steps] : cases) {
    // A fresh tracker per case keeps one case's armed buttons from leaking into the next.
    TrayMouseTracker tracker;
    Play(tracker, steps, name);
  }
}

TEST(TrayMouseTracker, DisarmingDropsHalfMadeClicks) {
  TrayMouseTracker tracker;
  tracker.Report(TrayReport::Down, kLeft);
  tracker.Report(TrayReport::Down, kRight);
  tracker.Disarm();  // the icon was added again or removed between press and release
  // After Disarm, both pending releases raise only MouseUp, while a new press arms its button as
  // before.
  Play(tracker,
       {{TrayReport::Up, kLeft, {{Kind::MouseUp, kLeft}}},
        {TrayReport::Up, kRight, {{Kind::MouseUp, kRight}}},
        {TrayReport::Down, kLeft, {{Kind::MouseDown, kLeft}}},
        {TrayReport::Up, kLeft, {{Kind::Click, kLeft}, {Kind::MouseUp, kLeft}}}},
       "after disarming");
}

TEST(TrayTooltip, TakesTheTextBeforeTheFirstBarCutToTheLimit) {
  const std::string sixty(60, 'a');
  // The limit is 63, so the 63 b's stay whole and whatever follows them, a letter or a bar, goes;
  // in the last case, only the sixty a's before the bar are kept.
  const std::string sixtyThree(63, 'b');
  // Hints whose cut is the same however the code page counts.
  const std::pair<std::string, std::string> cases[] = {
      {"zuzo_2", "zuzo_2"},
      {"", ""},
      {"short|long hint|more", "short"},
      {"|only long", ""},
      {"2005/8/2|", "2005/8/2"},
      {"2005年8月2日", "2005年8月2日"},
      {sixtyThree, sixtyThree},
      {sixtyThree + "c", sixtyThree},
      {sixtyThree + "|x", sixtyThree},
      {sixty + "|" + sixtyThree, sixty},
      // "ポ" is 83 7C in Shift-JIS, but a bar only ever stands for itself.
      {"ポル|x", "ポル"},
  };
  for (const auto counting : {TextCounting::kShiftJisBytes, TextCounting::kCharacters}) {
    for (const auto& [hint, tip] : cases) {
      EXPECT_EQ(TrayTooltipFromHint(hint, counting), tip) << hint;
    }
  }
}

TEST(TrayTooltip, CountsShiftJisBytesOnCodePage932AndCharactersElsewhere) {
  const std::string a61(61, 'a');
  const std::string a62(62, 'a');
  // Thirty-one double-byte characters make 62 bytes on code page 932 but 31 characters elsewhere,
  // so one more fits the character limit but not the byte limit.
  const std::string kanji31 = [] {
    std::string text;
    for (int i = 0; i < 31; ++i) text += "日";
    return text;
  }();
  struct Case {
    std::string hint;
    std::string onShiftJis;  // counted in bytes of code page 932
    std::string elsewhere;   // counted in characters
  };
  // For example, a62 plus 日 is 64 bytes on code page 932, so 日 goes whole, but 63 characters
  // elsewhere, so it stays; a61 plus 日 is exactly 63 bytes, so there only the z after it is
  // dropped.
  const Case cases[] = {
      // A double-byte character that would end past 63 bytes is left out whole.
      {a62 + "日", a62, a62 + "日"},
      {a61 + "日z", a61 + "日", a61 + "日z"},
      // 31 double-byte characters fill 62 bytes; the 32nd would make 64.
      {kanji31 + "日", kanji31, kanji31 + "日"},
      {kanji31 + "x", kanji31 + "x", kanji31 + "x"},
      // Half-width katakana take one byte, as ASCII does.
      {"ｱ" + a62 + "b", "ｱ" + a62, "ｱ" + a62},
      // A character beyond the Basic Multilingual Plane is never split.
      {a62 + "🕐", a62, a62 + "🕐"},
      {a61 + "🕐", a61 + "🕐", a61 + "🕐"},
      // Characters 64 and on go, in any script.
      {std::string(63, 'a') + "日", std::string(63, 'a'), std::string(63, 'a')},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TrayTooltipFromHint(c.hint, TextCounting::kShiftJisBytes), c.onShiftJis) << c.hint;
    EXPECT_EQ(TrayTooltipFromHint(c.hint, TextCounting::kCharacters), c.elsewhere) << c.hint;
  }
}

TEST(TextCounting, CountsDoubleByteCharactersOnlyOnCodePage932) {
  EXPECT_EQ(TextCountingForCodePage(932), TextCounting::kShiftJisBytes);
  // Only 932 gives byte counting; the other code pages, double-byte ones among them, count
  // characters.
  for (const unsigned codePage : {1252u, 65001u, 936u, 949u}) {
    EXPECT_EQ(TextCountingForCodePage(codePage), TextCounting::kCharacters) << codePage;
  }
  // On code page 932, ASCII, U+0080, the half-width katakana U+FF61 to U+FF9F and U+F8F0 take one
  // byte. Their neighbours U+FF60 and U+FFA0, kanji, full-width letters, é and a character beyond
  // the Basic Multilingual Plane take two; each counts as one under character counting.
  const std::pair<char32_t, std::size_t> shiftJisBytes[] = {
      {U'a', 1},      {U'\x7F', 1},   {U'\u0080', 1}, {U'\uFF61', 1},
      {U'\uFF9F', 1}, {U'\uFF60', 2}, {U'\uFFA0', 2}, {U'日', 2},
      {U'Ａ', 2},     {U'\u00E9', 2}, {U'\uF8F0', 1}, {U'\U0001F550', 2},
  };
  for (const auto& [character, bytes] : shiftJisBytes) {
    EXPECT_EQ(CountOf(character, TextCounting::kShiftJisBytes), bytes) << int(character);
    EXPECT_EQ(CountOf(character, TextCounting::kCharacters), 1u) << int(character);
  }
}

}  // namespace
}  // namespace vantrel
