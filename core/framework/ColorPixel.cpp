/*
 * Maps colour values to 0x00BBGGRR pixels and picks a key colour that the digits cannot collide
 * with.
 */
#include "framework/ColorPixel.h"

namespace vantrel {

Pixel PixelForColor(TColor color, const std::function<Pixel(int)>& systemColor) {
  // Negative values are system colours, indexed by their low byte.
  if (color < 0) return systemColor(color & 0xFF);
  if (color == clNone) return kNoneColorPixel;
  if (color == clDefault) return 0;
  return static_cast<Pixel>(color) & 0x00FFFFFFu;
}

TColor KeyColorForDigits(Pixel digits) {
  // Flips one bit of the blue byte: 0x00030201 becomes 0x00020201.
  constexpr Pixel kSpareKeyPixel = kNoneColorPixel ^ 0x00010000;
  return digits == kNoneColorPixel ? static_cast<TColor>(kSpareKeyPixel) : clNone;
}

}  // namespace vantrel
