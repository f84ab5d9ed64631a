/*
 * Checks how PixelForColor turns each kind of colour value into a pixel, using a fake lookup whose
 * system colours are easy to tell apart. It also checks how KeyColorForDigits picks a key colour
 * so that the key never resolves to the pixel the digits are drawn with.
 */
#include <gtest/gtest.h>

#include "config/ColorName.h"
#include "framework/ColorPixel.h"

namespace vantrel {
namespace {

// Adds the index to 0x00A00000, so SystemColor(15) resolves to 0x00A0000F, a value no plain RGB
// colour in these cases produces.
Pixel FakeSystemColor(int index) { return 0x00A00000u + static_cast<Pixel>(index); }

TEST(ColorPixel, ResolvesEveryKindOfColourValue) {
  EXPECT_EQ(PixelForColor(clWhite, FakeSystemColor), 0xFFFFFFu);
  EXPECT_EQ(PixelForColor(0x0000FF, FakeSystemColor), 0x0000FFu);
  EXPECT_EQ(PixelForColor(SystemColor(15), FakeSystemColor), 0x00A0000Fu);
  EXPECT_EQ(PixelForColor(clNone, FakeSystemColor), kNoneColorPixel);
  EXPECT_EQ(PixelForColor(clDefault, FakeSystemColor), 0u);
}

TEST(ColorPixel, KeyPixelIsNoColourTheUserCanPick) {
  // The first 16 rows of the colour name table are the colours the user can pick, and none of them
  // may resolve to kNoneColorPixel.
  for (const ColorName& row : ColorNameTable().first(16)) {
    EXPECT_NE(PixelForColor(row.value, FakeSystemColor), kNoneColorPixel) << row.name;
  }
}

TEST(ColorPixel, KeyNeverHasTheDigitsColour) {
  // Asking for a key against kNoneColorPixel itself is the one case that forces the key away from
  // clNone, so it gives the spare key.
  const TColor spareKey = KeyColorForDigits(kNoneColorPixel);
  const TColor digitColors[] = {
      clWhite, clBlack, clNone, static_cast<TColor>(kNoneColorPixel), spareKey, SystemColor(15)};
  for (const TColor digits : digitColors) {
    const Pixel digitPixel = PixelForColor(digits, FakeSystemColor);
    // For each digit colour, including the spare key and a system colour, the key chosen for the
    // digit pixel must resolve to a different pixel.
    EXPECT_NE(PixelForColor(KeyColorForDigits(digitPixel), FakeSystemColor), digitPixel) << digits;
  }
  // Only a clash moves the key away from clNone, which the window is built with.
  EXPECT_EQ(KeyColorForDigits(0xFFFFFF), clNone);
  EXPECT_NE(spareKey, clNone);
}

}  // namespace
}  // namespace vantrel
