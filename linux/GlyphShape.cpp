#include "GlyphShape.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vantrel {
namespace {

// Glyph pixels at least this opaque stay, fully opaque, where no compositing
// manager blends edges; the others go.
constexpr int kHardEdgeAlpha = 128;

}  // namespace

void GlyphShape::HardenEdges(QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const int alpha = qAlpha(row[x]);
      // Premultiplied: an opaque pixel is the colour divided back out.
      row[x] = alpha >= kHardEdgeAlpha
                   ? qRgba(qRed(row[x]) * 255 / alpha, qGreen(row[x]) * 255 / alpha,
                           qBlue(row[x]) * 255 / alpha, 255)
                   : 0;
    }
  }
}

QRegion GlyphShape::VisiblePixels(const QImage& image, qreal scale) {
  const int width = static_cast<int>(std::ceil(image.width() / scale));
  const int height = static_cast<int>(std::ceil(image.height() / scale));
  std::vector<QRect> runs;
  std::vector<bool> covered(static_cast<std::size_t>(width));
  for (int y = 0; y < height; ++y) {
    std::fill(covered.begin(), covered.end(), false);
    const int firstRow = static_cast<int>(std::floor(y * scale));
    const int endRow = std::min(image.height(), static_cast<int>(std::ceil((y + 1) * scale)));
    for (int row = firstRow; row < endRow; ++row) {
      const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(row));
      for (int x = 0; x < image.width(); ++x) {
        if (qAlpha(pixels[x]) != 0) covered[static_cast<std::size_t>(x / scale)] = true;
      }
    }
    for (int x = 0; x < width;) {
      if (!covered[static_cast<std::size_t>(x)]) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < width && covered[static_cast<std::size_t>(x)]) ++x;
      runs.emplace_back(start, y, x - start, 1);
    }
  }
  QRegion region;
  region.setRects(runs.data(), static_cast<int>(runs.size()));
  return region;
}

}  // namespace vantrel
