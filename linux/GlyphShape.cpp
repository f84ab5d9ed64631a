#include "GlyphShape.h"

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

QRegion GlyphShape::VisiblePixels(const QImage& image) {
  // Runs of visible pixels, row by row: the banded form QRegion takes whole.
  std::vector<QRect> runs;
  for (int y = 0; y < image.height(); ++y) {
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width();) {
      if (qAlpha(pixels[x]) == 0) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < image.width() && qAlpha(pixels[x]) != 0) ++x;
      runs.emplace_back(start, y, x - start, 1);
    }
  }
  QRegion region;
  region.setRects(runs.data(), static_cast<int>(runs.size()));
  return region;
}

}  // namespace vantrel
