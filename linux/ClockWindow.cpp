#include "ClockWindow.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QWindow>
#include <cmath>
#include <vector>

#include "GlyphShape.h"
#include "X11Desktop.h"
#include "texts/UiTexts.h"

namespace vantrel {
namespace {

// Where the window stood when the X server sent the event: both of the
// event's positions come from the same report.
QPoint PlaceAtEvent(const QMouseEvent& event) {
  return (event.globalPosition() - event.position()).toPoint();
}

}  // namespace

ClockWindow::ClockWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::NoDropShadowWindowHint) {
  setAttribute(Qt::WA_TranslucentBackground);
  // The menu comes with the right button's release, after any drag it made.
  setContextMenuPolicy(Qt::PreventContextMenu);
  setWindowTitle(QStringLiteral(VANTREL_TEXT_TITLE));
  // Hard edges where no compositing manager blends them, soft ones where one does.
  connect(&compositor_, &CompositorWatcher::changed, this, &ClockWindow::Render);
}

void ClockWindow::SetLook(const QFont& font, const QColor& color) {
  textRenderer_.SetLook(font, color);
  labelSize_ = {textRenderer_.Width(text_), QFontMetrics(font).height()};
  Render();
}

void ClockWindow::SetText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  labelSize_.width = textRenderer_.Width(text_);
  Render();
}

void ClockWindow::Render() {
  // Drawn at the screen's own resolution, and shaped to its pixels rather
  // than to the coarser device-independent ones.
  const qreal scale = devicePixelRatioF();
  QImage glyphs((QSizeF(size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
  glyphs.fill(Qt::transparent);
  textRenderer_.Draw(glyphs, text_, scale, !compositor_.running());
  glyphs.setDevicePixelRatio(scale);
  const QRect changed = GlyphShape::ChangedPixels(glyphs_, glyphs);
  if (changed.isEmpty()) return;
  glyphs_ = std::move(glyphs);
  shaper_.Apply(*this, GlyphShape::VisiblePixels(glyphs_));
  // At once rather than on the next round of the event loop: the new shape
  // waits for these pixels, and the clock for nothing else.
  repaint(
      QRectF(QPointF(changed.topLeft()) / scale, QSizeF(changed.size()) / scale).toAlignedRect());
}

void ClockWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(QPoint(0, 0), glyphs_);
  if (!announced_) {
    announced_ = true;
    X11Desktop::AnnounceClockWindow(*this);
  }
}

void ClockWindow::resizeEvent(QResizeEvent*) { Render(); }

void ClockWindow::MoveTo(const QPoint& place) {
  place_ = place;
  move(place);
}

bool ClockWindow::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
  if (const auto reported = X11Desktop::ReportedPlace(eventType, message)) {
    // Qt keeps a screen's top left corner alike in its own and in the X
    // server's pixels, and scales from there.
    const QScreen* shown = screen();
    const QPoint origin = shown ? shown->geometry().topLeft() : QPoint();
    const qreal scale = shown ? shown->devicePixelRatio() : 1.0;
    place_ = origin + (QPointF(*reported - origin) / scale).toPoint();
  }
  return QWidget::nativeEvent(eventType, message, result);
}

void ClockWindow::moveEvent(QMoveEvent*) {
  // Qt asked the X server for the window's place while the window manager was
  // putting the window in a frame that did not stand at its place yet: Qt
  // would move the window to that wrong place with its next resize.
  if (pos() != place_) move(place_);
}

void ClockWindow::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  drag_.Press(at.x(), at.y());
  emit dragStarted();
}

void ClockWindow::mouseMoveEvent(QMouseEvent* event) {
  if (!drag_.dragging()) return;
  const QPoint at = event->position().toPoint();
  if (const auto shift = drag_.Move(at.x(), at.y())) {
    MoveTo(PlaceAtEvent(*event) + QPoint(shift->dx, shift->dy));
  }
}

void ClockWindow::mouseReleaseEvent(QMouseEvent* event) {
  // The release of the last held button ends the drag.
  if (event->buttons() != Qt::NoButton || !drag_.dragging()) return;
  const QPoint at = event->position().toPoint();
  const Offset shift = drag_.Release(at.x(), at.y());
  MoveTo(PlaceAtEvent(*event) + QPoint(shift.dx, shift.dy));
  emit dragFinished();
  if (event->button() == Qt::RightButton) emit menuRequested(event->globalPosition().toPoint());
}

void ClockWindow::mouseDoubleClickEvent(QMouseEvent* event) {
  mousePressEvent(event);
  if (event->button() == Qt::LeftButton) emit doubleClicked();
}

}  // namespace vantrel
