/*
 * Checks that TimeTextRenderer, once given a font and colour by SetLook, measures a time text as
 * the rounded sum of its characters' advances and draws it much as QPainter draws the whole
 * string, at device scales of 1, 1.5 and 2. The fixture supplies a 32-pixel DejaVu Sans font,
 * transparent canvases and a reference image that Qt draws and that GlyphShape::HardenEdges then
 * hardens. The free helpers count differing pixels and fully opaque pixels, and FirstSolidRow
 * finds an underline. The tests also cover soft and hard edges, a change of colour, a character
 * above U+FFFF and where the underline lies.
 */
#include "TimeTextRenderer.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "GlyphShape.h"
#include "OffscreenApplicationTest.h"

namespace vantrel {
namespace {

class TimeTextRendererTest : public OffscreenApplicationTest {
 protected:
  // The size is set in pixels rather than points, so the metrics and the expected widths do not
  // depend on the screen's DPI.
  static QFont Font() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(32);
    return font;
  }
  static QImage Canvas(const QSize& size) {
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    // Starting from all-transparent pixels means any pixel with alpha 255 afterwards is ink laid
    // down by the drawing.
    canvas.fill(Qt::transparent);
    return canvas;
  }
  // `text` as Qt draws it whole, in white with hard edges.
  static QImage DrawnByQt(const QFont& font, const QString& text, const QSize& size, qreal scale) {
    QImage whole = Canvas(size);
    {
      QPainter painter(&whole);
      // The painter is scaled rather than the font, so the same 32-pixel font covers scale times
      // as many device pixels, just as Draw is asked to do with its scale argument.
      painter.scale(scale, scale);
      painter.setFont(font);
      painter.setPen(Qt::white);
      // The baseline sits at the unscaled ascent, so the tops of the glyphs start at row 0, where
      // the renderer's output is compared.
      painter.drawText(QPointF(0, QFontMetrics(font).ascent()), text);
    }
    // The reference is hardened so that it can be set beside the renderer's hard-edged drawing,
    // which the `true` passed to Draw asks for.
    GlyphShape::HardenEdges(whole);
    return whole;
  }
};

// The pixels that differ between two images of the same size.
int Differing(const QImage& a, const QImage& b) {
  int count = 0;
  for (int y = 0; y < a.height(); ++y) {
    // The pixels are compared as whole ARGB values, so any change of colour or alpha counts. Only
    // a's dimensions are walked, so b must be at least as large.
    for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
  }
  return count;
}

int Opaque(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    // Only full coverage counts, so anti-aliased edge pixels stay out of the ink total.
    for (int x = 0; x < image.width(); ++x) count += qAlpha(image.pixel(x, y)) == 255;
  }
  return count;
}

TEST_F(TimeTextRendererTest, TheTextLooksAsQtDrawsItWholeAtEveryScale) {
  const QString text = QStringLiteral("10:48:27 PM");
  TimeTextRenderer renderer;
  renderer.SetLook(Font(), Qt::white);
  // The final 1.0 runs after 2.0, so anything carried over from an earlier scale would show up as
  // a mismatch at 1.0.
  for (const qreal scale : {1.0, 1.5, 2.0, 1.0}) {
    SCOPED_TRACE(scale);
    const QFontMetricsF metrics(Font());
    // Without kerning between characters the advance is the sum of theirs.
    qreal advances = 0;
    for (const QChar character : text) advances += metrics.horizontalAdvance(character);
    // The sum is rounded once. For example, 11 characters at 10.4 each give 114.4, which rounds to
    // 114, whereas rounding each character first would give 110.
    EXPECT_EQ(renderer.Width(text), std::lround(advances));

    // The ten spare pixels give the ink room past the measured width. The size is scaled after
    // that and then rounded by toSize.
    const QSize size = (QSizeF(renderer.Width(text) + 10, metrics.height()) * scale).toSize();
    QImage drawn = Canvas(size);
    renderer.Draw(drawn, text, scale, true);
    const QImage whole = DrawnByQt(Font(), text, size, scale);
    // Each character stands on a whole pixel: edges may move by one.
    const int ink = Opaque(whole);
    // This is an assertion, so the iteration stops if Qt drew almost nothing. Otherwise the
    // tolerances below, a quarter and a tenth of the ink, could pass on near-empty images.
    ASSERT_GT(ink, 300 * scale * scale);
    EXPECT_LT(Differing(drawn, whole), ink / 4);
    EXPECT_NEAR(Opaque(drawn), ink, ink / 10);
  }
}

TEST_F(TimeTextRendererTest, ANewLookColourOrEdgeIsDrawnAnew) {
  TimeTextRenderer renderer;
  renderer.SetLook(Font(), Qt::white);
  const QString text = QStringLiteral("12:00");
  const QSize size(renderer.Width(text) + 10, 40);
  QImage soft = Canvas(size);
  renderer.Draw(soft, text, 1, false);
  QImage hard = Canvas(size);
  renderer.Draw(hard, text, 1, true);
  renderer.SetLook(Font(), Qt::red);
  QImage red = Canvas(size);
  renderer.Draw(red, text, 1, true);

  int blended = 0;
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      // alpha % 255 is non-zero only for partial coverage. Alpha 128 counts here, while 0 and 255
      // do not.
      blended += qAlpha(soft.pixel(x, y)) % 255 != 0;
      const int alpha = qAlpha(hard.pixel(x, y));
      ASSERT_TRUE(alpha == 0 || alpha == 255) << x << "," << y;
      // The red image is checked against the hard image's alpha, so changing only the colour must
      // keep the very same shape. qRgb has alpha 255, so each ink pixel must be fully opaque pure
      // red.
      ASSERT_EQ(red.pixel(x, y), alpha ? qRgb(255, 0, 0) : 0u) << x << "," << y;
      ASSERT_EQ(hard.pixel(x, y), alpha ? qRgb(255, 255, 255) : 0u) << x << "," << y;
    }
  }
  EXPECT_GT(blended, 20);
  EXPECT_GT(Opaque(hard), 150);
}

TEST_F(TimeTextRendererTest, ACharacterBeyondSixteenBitsIsOneCharacter) {
  TimeTextRenderer renderer;
  renderer.SetLook(Font(), Qt::white);
  // A separator taken from the system may be any one character.
  const QString separator = QString::fromUcs4(U"\U0001D7D8");
  const QString text = QStringLiteral("1") + separator + QStringLiteral("2");
  EXPECT_EQ(renderer.Width(text),
            std::lround(QFontMetricsF(Font()).horizontalAdvance(QStringLiteral("1")) +
                        QFontMetricsF(Font()).horizontalAdvance(separator) +
                        QFontMetricsF(Font()).horizontalAdvance(QStringLiteral("2"))));
}

// The first row opaque from `left` to `right`, or -1.
int FirstSolidRow(const QImage& image, int left, int right) {
  // Rows are scanned from the top, so the first fully opaque span found is the highest one.
  for (int y = 0; y < image.height(); ++y) {
    int x = left;
    while (x <= right && qAlpha(image.pixel(x, y)) == 255) ++x;
    // x passes `right` only if no pixel from `left` to `right` broke the run.
    if (x > right) return y;
  }
  return -1;
}

TEST_F(TimeTextRendererTest, AnUnderlineRunsUnbrokenUnderTheWholeTextWhereQtPutsIt) {
  QFont font = Font();
  font.setUnderline(true);
  const QString text = QStringLiteral("7:54:41");
  TimeTextRenderer renderer;
  renderer.SetLook(font, Qt::white);
  for (const qreal scale : {1.0, 1.5, 2.0}) {
    SCOPED_TRACE(scale);
    // The renderer's width is rounded before it is scaled and rounded again. At scale 1.5, a width
    // of 101 gives 151.5, which rounds to 152.
    const int width = static_cast<int>(std::lround(renderer.Width(text) * scale));
    // Four spare rows sit below the scaled font height.
    const QSize size(width + 10, static_cast<int>(QFontMetrics(font).height() * scale) + 4);
    QImage drawn = Canvas(size);
    renderer.Draw(drawn, text, scale, true);
    const QImage whole = DrawnByQt(font, text, size, scale);
    // The renderer's line must be opaque across the whole text width, while Qt's reference is only
    // required to be solid from two pixels in at each end.
    const int line = FirstSolidRow(drawn, 0, width - 1);
    const int qtLine = FirstSolidRow(whole, 2, width - 3);
    ASSERT_GE(qtLine, 0);
    ASSERT_GE(line, 0) << "the underline is broken";
    // The two lines may differ by one row, because each character is placed on a whole pixel.
    EXPECT_LE(std::abs(line - qtLine), 1) << line << " " << qtLine;
    // The text's width was rounded before it was scaled here.
    EXPECT_EQ(qAlpha(drawn.pixel(width + 2, line)), 0) << "the underline runs past the text";
  }
}

}  // namespace
}  // namespace vantrel
