#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>

#include "CompositorWatcher.h"
#include "Main/ClockSizeRules.h"
#include "Main/DragTracker.h"
#include "TimeTextRenderer.h"
#include "WindowShaper.h"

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
  Extent LabelSize() const { return labelSize_; }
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
  // Draws the glyphs into glyphs_, shapes the window to them and repaints
  // the pixels that changed.
  void Render();

  QString text_;
  TimeTextRenderer textRenderer_;
  Extent labelSize_{};
  QImage glyphs_;
  CompositorWatcher compositor_;
  WindowShaper shaper_;
  DragTracker drag_;
  QPoint place_;
  bool announced_ = false;
};

}  // namespace vantrel
