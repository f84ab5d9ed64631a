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
  // Draws `piece` over `canvas` with its top left corner at `at`, both in
  // premultiplied ARGB; what falls outside the canvas is left out.
  static void DrawOver(QImage& canvas, const QImage& piece, const QPoint& at);
  // The pixels of `image` that are not fully transparent.
  static QRegion VisiblePixels(const QImage& image);
  // The smallest rectangle that holds every pixel in which `after` differs
  // from `before`; all of `after` when their sizes or formats differ.
  static QRect ChangedPixels(const QImage& before, const QImage& after);
};

}  // namespace vantrel
