/*
 * Scales 96-dpi layout coordinates to a target DPI, and raises that DPI step by step until every
 * text fits its rounded box.
 */
#include "framework/DpiScale.h"

#include <algorithm>
#include <cstdint>

namespace vantrel {
namespace {

bool EveryTextFits(int dpi, std::span<const TextInBox> texts) {
  return std::all_of(texts.begin(), texts.end(), [dpi](const TextInBox& text) {
    // A box of zero or negative width always passes, so it never raises the DPI.
    return text.right <= text.left ||
           ScaleForDpi(text.right, dpi) - ScaleForDpi(text.left, dpi) >= text.textWidth;
  });
}

}  // namespace

int ScaleForDpi(int pixels, int dpi) {
  const std::int64_t product = std::int64_t{pixels} * dpi;
  const std::int64_t half = kLayoutDpi / 2;
  // For 10 pixels at 120 dpi: (1200 + 48) / 96 = 13, so 12.5 rounds up. Negative products subtract
  // the half so they round away from zero.
  return static_cast<int>(product >= 0 ? (product + half) / kLayoutDpi
                                       : (product - half) / kLayoutDpi);
}

int LayoutWidthDpi(int dpi, std::span<const TextInBox> texts) {
  int widthDpi = dpi;
  while (!EveryTextFits(widthDpi, texts)) ++widthDpi;
  return widthDpi;
}

}  // namespace vantrel
