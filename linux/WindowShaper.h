#pragma once

#include <QRegion>
#include <cstdint>
#include <optional>

class QWidget;

namespace vantrel {

// Keeps a window's shape on the pixels it shows, asking the X server only
// when they change, and without the exposure reports a new shape brings
// while the window is shown: its owner repaints what changed.
class WindowShaper final {
 public:
  // `pixels` are in the X window's own pixels.
  void Apply(QWidget& window, const QRegion& pixels);

 private:
  // The X window the applied shape and the event mask belong to.
  std::uintptr_t shaped_ = 0;
  QRegion applied_;
  std::uintptr_t masked_ = 0;
  std::optional<std::uint32_t> eventMask_;
};

}  // namespace vantrel
