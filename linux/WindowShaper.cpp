#include "WindowShaper.h"

#include <QWidget>

#include "X11Desktop.h"

namespace vantrel {

void WindowShaper::Apply(QWidget& window, const QRegion& pixels) {
  const std::uintptr_t id = window.winId();
  if (id == shaped_ && pixels == applied_) return;
  // A window that is not shown gets no exposure reports; the mask is read
  // from a shown one, once Qt has chosen it for good.
  if (window.isVisible() && masked_ != id) {
    eventMask_ = X11Desktop::EventMask(window);
    masked_ = id;
  }
  X11Desktop::ShapeWindow(window, pixels,
                          window.isVisible() ? eventMask_ : std::optional<std::uint32_t>());
  shaped_ = id;
  applied_ = pixels;
}

}  // namespace vantrel
