#include "GlyphShape.h"

#include <algorithm>
#include <vector>

namespace vantrel {
namespace {

// Glyph pixels at least this opaque stay, fully opaque, where no compositing
// manager blends edges; the others go.
constexpr int kHardEdgeAlpha = 128;

}  // namespace

void GlyphShape::HardenEdges(QImage& image) {
  const int width = image.width();
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const int alpha = qAlpha(row[x]);
      // Premultiplied: an opaque pixel is the colour divided back out.
      row[x] = alpha >= kHardEdgeAlpha
                   ? qRgba(qRed(row[x]) * 255 / alpha, qGreen(row[x]) * 255 / alpha,
                           qBlue(row[x]) * 255 / alpha, 255)
                   : 0;
    }
  }
}

void GlyphShape::DrawOver(QImage& canvas, const QImage& piece, const QPoint& at) {
  const QRect covered = canvas.rect() & piece.rect().translated(at);
  for (int y = covered.top(); y <= covered.bottom(); ++y) {
    auto* under = reinterpret_cast<QRgb*>(canvas.scanLine(y));
    const auto* over = reinterpret_cast<const QRgb*>(piece.constScanLine(y - at.y()));
    for (int x = covered.left(); x <= covered.right(); ++x) {
      const QRgb top = over[x - at.x()];
      const int clear = 255 - qAlpha(top);
      if (clear == 255) continue;
      if (clear == 0) {
        under[x] = top;
        continue;
      }
      const QRgb bottom = under[x];
      // Premultiplied: what shows through is the lower pixel scaled by the
      // upper one's transparency, channel by channel.
      under[x] = qRgba(
          qRed(top) + qRed(bottom) * clear / 255, qGreen(top) + qGreen(bottom) * clear / 255,
          qBlue(top) + qBlue(bottom) * clear / 255, qAlpha(top) + qAlpha(bottom) * clear / 255);
    }
  }
}

QRegion GlyphShape::VisiblePixels(const QImage& image) {
  // Runs of visible pixels, row by row: the banded form QRegion takes whole.
  std::vector<QRect> runs;
  const int width = image.width();
  for (int y = 0; y < image.height(); ++y) {
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < width;) {
      if (qAlpha(pixels[x]) == 0) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < width && qAlpha(pixels[x]) != 0) ++x;
      runs.emplace_back(start, y, x - start, 1);
    }
  }
  QRegion region;
  region.setRects(runs.data(), static_cast<int>(runs.size()));
  return region;
}

QRect GlyphShape::ChangedPixels(const QImage& before, const QImage& after) {
  if (before.size() != after.size() || before.format() != after.format()) return after.rect();
  const int width = after.width();
  QRect changed;
  for (int y = 0; y < after.height(); ++y) {
    const auto* old = reinterpret_cast<const QRgb*>(before.constScanLine(y));
    const auto* now = reinterpret_cast<const QRgb*>(after.constScanLine(y));
    if (std::equal(now, now + width, old)) continue;
    int left = 0;
    while (now[left] == old[left]) ++left;
    int right = width - 1;
    while (now[right] == old[right]) --right;
    changed |= QRect(left, y, right - left + 1, 1);
  }
  return changed;
}

}  // namespace vantrel
