#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>

#include "Main/ClockSizeRules.h"
#include "Main/DragTracker.h"

namespace vantrel {

// The clock on the desktop: a frameless window above all others whose only
// pixels, for the eye and for the mouse, are the painted glyphs of the time.
// Without a compositing manager the glyphs have hard edges, so that no edge
// pixel shows whatever the window held beneath; with one their edges blend
// with the desktop.
class ClockWindow final : public QWidget {
  Q_OBJECT

 public:
  explicit ClockWindow(QWidget* parent = nullptr);

  void SetLook(const QFont& font, const QColor& color);
  void SetText(const QString& text);
  const QString& Text() const { return text_; }
  // The size of the text as drawn: its advance and the font's height.
  Extent LabelSize() const;
  // Where the window stands: the place it last asked for or that the window
  // manager last reported. Qt's pos() can be wrong for good once a window
  // manager has put the window in a frame.
  QPoint Place() const { return place_; }
  void MoveTo(const QPoint& place);
  const DragTracker& Drag() const { return drag_; }
  // The window was scaled by numerator / denominator: the grab point follows.
  void ScaleGrabPoint(int numerator, int denominator) {
    drag_.ScaleGrabPoint(numerator, denominator);
  }

 signals:
  void dragStarted();
  // The button was released and the window stands at its new place.
  void dragFinished();
  void doubleClicked();
  void menuRequested(const QPoint& globalPosition);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  // Draws the glyphs into glyphs_ and shapes the window to them.
  void Render();

  QFont font_;
  QColor color_{Qt::white};
  QString text_;
  QImage glyphs_;
  DragTracker drag_;
  QPoint place_;
  bool announced_ = false;
};

}  // namespace vantrel
