#include "CompositorWatcher.h"

#include <QCoreApplication>

#include "X11Desktop.h"

namespace vantrel {

CompositorWatcher::CompositorWatcher(QObject* parent) : QObject(parent) {
  // Watched first, then asked: a change in between is reported too.
  reportCode_ = X11Desktop::WatchCompositor();
  running_ = X11Desktop::CompositorRunning();
  if (reportCode_ != 0) QCoreApplication::instance()->installNativeEventFilter(this);
}

CompositorWatcher::~CompositorWatcher() {
  if (reportCode_ != 0) QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool CompositorWatcher::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  const auto owned = X11Desktop::CompositorReport(eventType, message, reportCode_);
  if (owned && *owned != running_) {
    running_ = *owned;
    emit changed();
  }
  // Qt follows the same reports.
  return false;
}

}  // namespace vantrel
