/*
 * Checks that ScaleForDpi scales a 96-dpi length to another dpi with halves rounded away from
 * zero. It also checks that LayoutWidthDpi finds the smallest dpi at which every text still fits
 * its scaled box.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/DpiScale.h"

namespace vantrel {
namespace {

// For example, 287 * 120 / 96 = 358.75 gives 359, and 207 * 240 / 96 = 517.5 rounds up to 518.
TEST(ScaleForDpi, RoundsHalvesAwayFromZero) {
  const struct {
    int pixels;
    int dpi;
    int scaled;
  } cases[] = {
      {287, 96, 287},  {287, 120, 359}, {101, 120, 126}, {101, 168, 177},
      {287, 240, 718}, {207, 240, 518}, {-9, 144, -14},  {-3, 144, -5},  // -13.5, -4.5
      {0, 240, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScaleForDpi(c.pixels, c.dpi), c.scaled) << c.pixels << " at " << c.dpi;
  }
}

// Each text is {left, right, textWidth}: a box given at 96 dpi and the text's measured width at
// the requested dpi. For the About box link, 150..287 at 122 dpi becomes 191..365 (174 pixels, too
// narrow), and at 123 it becomes 192..368 (176 pixels), so the result is 123.
TEST(LayoutWidthDpi, WidensTheLayoutJustEnoughForEveryText) {
  const struct {
    const char* name;
    std::vector<TextInBox> texts;
    int dpi;
    int widthDpi;
  } cases[] = {
      {"no texts", {}, 144, 144},
      {"a text that fits exactly at 96", {{8, 74, 66}}, 96, 96},
      {"a text with room to spare", {{0, 100, 60}}, 120, 120},
      // 86 pixels at 120 dpi in a box of 66 at 96, which 120 makes 10..93:
      // 123 makes it 10..95, 85 pixels; 124 10..96.
      {"a text relatively wider than at 96", {{8, 74, 86}}, 120, 124},
      {"the link of the About box", {{150, 287, 176}}, 120, 123},
      {"the widest need counts", {{8, 74, 86}, {150, 287, 176}, {0, 72, 40}}, 120, 124},
      {"a box without width is left out", {{10, 10, 30}, {0, 50, 40}}, 96, 96},
  };
  for (const auto& c : cases) {
    const int widthDpi = LayoutWidthDpi(c.dpi, c.texts);
    EXPECT_EQ(widthDpi, c.widthDpi) << c.name;
    for (const TextInBox& text : c.texts) {
      // Boxes with no width are skipped here, just as the last case expects LayoutWidthDpi to
      // leave them out.
      if (text.right <= text.left) continue;
      // Holds every result to the rule it must keep: at the returned dpi, each box is at least as
      // wide as its text.
      EXPECT_GE(ScaleForDpi(text.right, widthDpi) - ScaleForDpi(text.left, widthDpi),
                text.textWidth)
          << c.name;
    }
  }
}

}  // namespace
}  // namespace vantrel
