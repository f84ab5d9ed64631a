#pragma once

#include <span>

namespace vantrel {

// The pixels per inch that layouts are designed at.
inline constexpr int kLayoutDpi = 96;

// `pixels` of a 96-dpi layout at `dpi`, rounded to the nearest pixel (halves
// away from zero).
int ScaleForDpi(int pixels, int dpi);

// A text of a layout: the left and right edges of its box at 96 dpi, and the
// width the text takes at the DPI in use.
struct TextInBox {
  int left;
  int right;
  int textWidth;
};

// The DPI to scale a 96-dpi layout's horizontal edges with, so that every
// text fits its box: `dpi` itself, or the least above it at which each box,
// its edges rounded, is as wide as its text. Glyph widths are rounded per
// glyph, so a text at 120 dpi may be more than 1.25 times as wide as at 96,
// and a box that fits it exactly at 96 would cut it off. Boxes without width
// are left out.
int LayoutWidthDpi(int dpi, std::span<const TextInBox> texts);

}  // namespace vantrel
