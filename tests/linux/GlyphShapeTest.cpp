/*
 * Tests GlyphShape's image helpers on small pictures written as rows of characters. Picture turns
 * rows into premultiplied ARGB images, and Drawn turns a region back into rows, so each case
 * compares plain text. The tests check that VisiblePixels covers exactly the pixels with any
 * alpha, and that HardenEdges makes each pixel either opaque or clear. They also check that
 * ChangedPixels bounds every differing pixel, and that DrawOver composites pieces with clipping at
 * the canvas edges.
 */
#include "GlyphShape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vantrel {
namespace {

// An image from rows of characters: '#' opaque white, '+' half-covered white
// (premultiplied), '.' clear.
QImage Picture(const std::vector<std::string>& rows) {
  // The first row sets the width, so the list must hold at least one row and every row must be at
  // least that long.
  QImage image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()),
               QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const char pixel = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      // '+' is grey 128 at alpha 128, which is half-covered white in premultiplied form; any
      // character other than '#' and '+' gives a clear pixel.
      image.setPixel(x, y,
                     pixel == '#'   ? qRgba(255, 255, 255, 255)
                     : pixel == '+' ? qRgba(128, 128, 128, 128)
                                    : qRgba(0, 0, 0, 0));
    }
  }
  return image;
}

// The region as rows of '#' (inside) and '.'.
std::vector<std::string> Drawn(const QRegion& region, int width, int height) {
  std::vector<std::string> rows(static_cast<std::size_t>(height), std::string(width, '.'));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (region.contains(QPoint(x, y))) rows[static_cast<std::size_t>(y)][x] = '#';
    }
  }
  return rows;
}

TEST(GlyphShapeTest, TheShapeHoldsEveryVisiblePixelAndNoOther) {
  const struct {
    const char* name;
    std::vector<std::string> image;
  } cases[] = {
      {"runs of every length", {"#..#", ".##.", "####"}},
      {"half-covered pixels count", {"+.+", ".+."}},
      {"nothing visible", {"..", ".."}},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.name);
    std::vector<std::string> expected = entry.image;
    // Any nonzero alpha counts as visible, so half-covered pixels are expected inside the shape.
    for (std::string& row : expected) std::replace(row.begin(), row.end(), '+', '#');
    const int width = static_cast<int>(entry.image[0].size());
    const int height = static_cast<int>(entry.image.size());
    EXPECT_EQ(Drawn(GlyphShape::VisiblePixels(Picture(entry.image)), width, height), expected);
  }
}

TEST(GlyphShapeTest, HardEdgesKeepTheColourOfPixelsMostlyCoveredAndDropTheRest) {
  QImage image(4, 1, QImage::Format_ARGB32_Premultiplied);
  image.setPixel(0, 0, qRgba(200, 100, 0, 200));  // premultiplied orange at 200/255
  image.setPixel(1, 0, qRgba(64, 32, 0, 128));
  image.setPixel(2, 0, qRgba(63, 31, 0, 127));
  image.setPixel(3, 0, qRgba(0, 0, 0, 0));
  // Alpha 128 and above becomes opaque, with the colour divided back out of the alpha and rounded
  // down: 100*255/200 = 127.5 gives 127, and 32*255/128 = 63.75 gives 63. Alpha 127 and below
  // becomes clear.
  GlyphShape::HardenEdges(image);
  EXPECT_EQ(image.pixel(0, 0), qRgba(255, 127, 0, 255));
  EXPECT_EQ(image.pixel(1, 0), qRgba(127, 63, 0, 255));
  EXPECT_EQ(qAlpha(image.pixel(2, 0)), 0);
  EXPECT_EQ(qAlpha(image.pixel(3, 0)), 0);
}

TEST(GlyphShapeTest, TheChangedPixelsAreBoundedExactly) {
  const struct {
    const char* name;
    std::vector<std::string> before, after;
    // The expected rectangle is the smallest one holding every differing pixel, and it is empty
    // when none differ; with sizes that differ, the case expects the whole 3x2 area.
    QRect changed;
  } cases[] = {
      {"nothing changed", {"#..", ".+."}, {"#..", ".+."}, QRect()},
      {"one pixel", {"#..", "..."}, {"#..", "..+"}, QRect(2, 1, 1, 1)},
      {"pixels far apart", {"#...", "....", "...."}, {"....", "....", "...#"}, QRect(0, 0, 4, 3)},
      {"a pixel gone", {".#.", "..."}, {"...", "..."}, QRect(1, 0, 1, 1)},
      {"another size", {"#.."}, {"#..", "..."}, QRect(0, 0, 3, 2)},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.name);
    EXPECT_EQ(GlyphShape::ChangedPixels(Picture(entry.before), Picture(entry.after)),
              entry.changed);
  }
}

TEST(GlyphShapeTest, APieceDrawnOverShowsWhatItsTransparencyLetsThrough) {
  QImage canvas = Picture({"##..", "....", "...."});
  const QImage piece = Picture({"+#", ".."});
  GlyphShape::DrawOver(canvas, piece, QPoint(1, 0));
  // Only the piece's top-left '+' lands on the canvas, at (3,2); the rest is clipped.
  GlyphShape::DrawOver(canvas, piece, QPoint(3, 2));  // mostly off the canvas
  // Only the piece's '#' lands, at (0,1); its left column falls off the left edge.
  GlyphShape::DrawOver(canvas, piece, QPoint(-1, 1));
  // Half-covered white over opaque white stays opaque white; over nothing it
  // stays half covered.
  EXPECT_EQ(canvas.pixel(1, 0), qRgba(255, 255, 255, 255));
  EXPECT_EQ(canvas.pixel(2, 0), qRgba(255, 255, 255, 255));
  EXPECT_EQ(canvas.pixel(3, 0), qRgba(0, 0, 0, 0));
  EXPECT_EQ(canvas.pixel(3, 2), qRgba(128, 128, 128, 128));
  EXPECT_EQ(canvas.pixel(0, 1), qRgba(255, 255, 255, 255));
  // A pixel half covered twice is three quarters covered.
  QImage twice = Picture({"+"});
  GlyphShape::DrawOver(twice, Picture({"+"}), QPoint(0, 0));
  // Source-over in integer arithmetic gives 128 + 128*127/255 = 128 + 63 = 191.
  EXPECT_EQ(qAlpha(twice.pixel(0, 0)), 128 + 128 * 127 / 255);
  // The piece's clear pixels leave clear canvas pixels clear, and no other pixel of any piece
  // reached these.
  for (const QRgb pixel : {canvas.pixel(0, 2), canvas.pixel(1, 1), canvas.pixel(2, 2)}) {
    EXPECT_EQ(pixel, qRgba(0, 0, 0, 0));
  }
}

}  // namespace
}  // namespace vantrel
