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
  QImage image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()),
               QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const char pixel = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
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
  GlyphShape::HardenEdges(image);
  EXPECT_EQ(image.pixel(0, 0), qRgba(255, 127, 0, 255));
  EXPECT_EQ(image.pixel(1, 0), qRgba(127, 63, 0, 255));
  EXPECT_EQ(qAlpha(image.pixel(2, 0)), 0);
  EXPECT_EQ(qAlpha(image.pixel(3, 0)), 0);
}

}  // namespace
}  // namespace vantrel
