#include "TimeTextRenderer.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <utility>

#include "GlyphShape.h"

namespace vantrel {
namespace {

// A character's margin, as a share of the font's height.
constexpr qreal kMargin = 0.5;

int WholePixels(qreal pixels) { return static_cast<int>(std::lround(pixels)); }

}  // namespace

void TimeTextRenderer::SetLook(const QFont& font, const QColor& color) {
  font_ = font;
  // Underlined a character at a time, the line would break where
  // characters meet.
  font_.setUnderline(false);
  underline_ = font.underline();
  color_ = color;
  const QFontMetrics metrics(font);
  ascent_ = metrics.ascent();
  height_ = metrics.height();
  // Where Qt draws it: a whole pixel or more below the baseline, and inside
  // the descent where the font's own place is.
  const QFontMetricsF exact(font);
  lineWidth_ = exact.lineWidth();
  qreal middle = std::ceil(exact.underlinePos()) + 0.5;
  if (exact.underlinePos() <= exact.descent()) middle = std::min(middle, exact.descent() - 0.5);
  underlineTop_ = ascent_ + middle - lineWidth_ / 2;
  characters_.clear();
}

int TimeTextRenderer::Width(const QString& text) {
  qreal width = 0;
  for (const char32_t character : text.toUcs4()) width += Drawn(character).advance;
  return WholePixels(width);
}

void TimeTextRenderer::Draw(QImage& canvas, const QString& text, qreal scale, bool hardEdges) {
  if (scale != scale_ || hardEdges != hardEdges_) {
    scale_ = scale;
    hardEdges_ = hardEdges;
    characters_.clear();
  }
  const int margin = MarginPixels();
  qreal advance = 0;
  for (const char32_t character : text.toUcs4()) {
    const Character& drawn = Drawn(character);
    GlyphShape::DrawOver(canvas, drawn.image, QPoint(WholePixels(advance * scale_) - margin, 0));
    advance += drawn.advance;
  }
  if (underline_) DrawUnderline(canvas, WholePixels(advance * scale_));
}

void TimeTextRenderer::DrawUnderline(QImage& canvas, int width) const {
  const int top = WholePixels(underlineTop_ * scale_);
  const int rows = std::max(1, WholePixels(lineWidth_ * scale_));
  const QRect line = QRect(0, top, width, rows) & canvas.rect();
  const QRgb pixel = qPremultiply(color_.rgba());
  for (int y = line.top(); y <= line.bottom(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(canvas.scanLine(y));
    std::fill(row + line.left(), row + line.right() + 1, pixel);
  }
}

int TimeTextRenderer::MarginPixels() const {
  return static_cast<int>(std::ceil(kMargin * height_ * scale_));
}

const TimeTextRenderer::Character& TimeTextRenderer::Drawn(char32_t character) {
  const auto known = characters_.find(character);
  if (known != characters_.end()) return known->second;
  // Laid out as a text of its own: a character the font lacks comes from a
  // fallback font, as it would in a whole line.
  QTextLayout layout(QString::fromUcs4(&character, 1), font_);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  option.setTextDirection(Qt::LeftToRight);
  layout.setTextOption(option);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  Character drawn;
  drawn.advance = line.isValid() ? line.horizontalAdvance() : 0;
  const int margin = MarginPixels();
  drawn.image =
      QImage(static_cast<int>(std::ceil(drawn.advance * scale_)) + 2 * margin,
             static_cast<int>(std::ceil(height_ * scale_)), QImage::Format_ARGB32_Premultiplied);
  drawn.image.fill(Qt::transparent);
  if (line.isValid()) {
    QPainter painter(&drawn.image);
    painter.scale(scale_, scale_);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(color_);
    layout.draw(&painter, QPointF(margin / scale_, ascent_ - line.ascent()));
  }
  if (hardEdges_) GlyphShape::HardenEdges(drawn.image);
  return characters_.emplace(character, std::move(drawn)).first->second;
}

}  // namespace vantrel
