#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <unordered_map>

namespace vantrel {

// Draws the time text from images of its characters, each drawn once for the
// font, colour and scale: a clock shows a new text every second made of a
// dozen characters. The characters stand side by side at their advances,
// each on a whole pixel and with no kerning between them. An underline runs
// unbroken under the whole text.
class TimeTextRenderer final {
 public:
  void SetLook(const QFont& font, const QColor& color);
  // The text's advance, in whole device-independent pixels.
  int Width(const QString& text);
  // Draws `text` over `canvas`, `scale` device pixels to one
  // device-independent pixel, with its baseline at the font's ascent. With
  // `hardEdges` each pixel is opaque or clear (see GlyphShape::HardenEdges).
  void Draw(QImage& canvas, const QString& text, qreal scale, bool hardEdges);

 private:
  struct Character {
    QImage image;  // the glyphs, MarginPixels() in from its left edge
    qreal advance = 0;
  };
  // Room on either side of a character's advance, in device pixels, for
  // glyphs that reach past it.
  int MarginPixels() const;
  const Character& Drawn(char32_t character);

  // Draws the underline under `width` device pixels of text.
  void DrawUnderline(QImage& canvas, int width) const;

  QFont font_;  // without its underline, which DrawUnderline draws
  QColor color_;
  bool underline_ = false;
  int ascent_ = 0;
  int height_ = 0;
  qreal underlineTop_ = 0;  // below the top of the text
  qreal lineWidth_ = 0;
  qreal scale_ = 1;
  bool hardEdges_ = false;
  std::unordered_map<char32_t, Character> characters_;
};

}  // namespace vantrel
