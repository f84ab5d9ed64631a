#pragma once

#include <cstdint>
#include <functional>

#include "config/Color.h"

namespace vantrel {

// A colour as the drawing platform takes it: 0x00BBGGRR.
using Pixel = std::uint32_t;

// The pixel that stands for clNone. The clock fills its background with it and
// keys it out, so it must differ from every colour a user can choose for the
// digits; a near-black that is none of the named colours.
inline constexpr Pixel kNoneColorPixel = 0x00030201;

// The colour that a window keys out, and fills its background with, so that
// digits drawn in `digits` stay visible: clNone, or another near-black plain
// colour when the digits have clNone's very pixel (clNone itself included).
TColor KeyColorForDigits(Pixel digits);

// Resolves a colour value to a pixel: plain colours as they are, a system
// colour through `systemColor(index)`, clNone to kNoneColorPixel and clDefault
// to black.
Pixel PixelForColor(TColor color, const std::function<Pixel(int)>& systemColor);

}  // namespace vantrel
