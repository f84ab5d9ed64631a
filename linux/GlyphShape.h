#pragma once

#include <QImage>
#include <QRegion>

namespace vantrel {

// The clock's glyphs as the window shows them: which pixels stay, and the
// window shape that lets exactly those show and take the mouse.
class GlyphShape final {
 public:
  // For a desktop without a compositing manager, which shows a window's
  // pixels as they are: each glyph pixel (premultiplied ARGB) becomes fully
  // opaque in its own colour or fully transparent, so that no edge pixel
  // shows a dark fringe.
  static void HardenEdges(QImage& image);
  // The window pixels (device-independent) that cover any visible pixel of
  // `image`, which holds `scale` image pixels per window pixel.
  static QRegion VisiblePixels(const QImage& image, qreal scale);
};

}  // namespace vantrel
