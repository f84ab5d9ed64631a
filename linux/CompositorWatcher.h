#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <cstdint>

namespace vantrel {

// Whether a compositing manager draws the desktop, kept up to date from the X
// server's reports of who owns _NET_WM_CM_S0, so that asking costs nothing.
class CompositorWatcher final : public QObject, public QAbstractNativeEventFilter {
  Q_OBJECT

 public:
  explicit CompositorWatcher(QObject* parent = nullptr);
  ~CompositorWatcher() override;
  CompositorWatcher(const CompositorWatcher&) = delete;
  CompositorWatcher& operator=(const CompositorWatcher&) = delete;

  bool running() const { return running_; }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 signals:
  // A compositing manager started or ended.
  void changed();

 private:
  // The event code of the X server's selection reports; 0 when none come.
  std::uint8_t reportCode_ = 0;
  bool running_ = false;
};

}  // namespace vantrel
