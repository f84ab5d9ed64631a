#include "ClockJumpWatcher.h"

#include <utility>

namespace vantrel {

ClockJumpWatcher::ClockJumpWatcher(std::unique_ptr<ClockSetSource> source, QObject* parent)
    : QObject(parent), source_(std::move(source)) {
  if (!source_->Arm()) return;
  notifier_ = std::make_unique<QSocketNotifier>(source_->Descriptor(), QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, &ClockJumpWatcher::Readable);
}

void ClockJumpWatcher::Readable() {
  const bool jumped = source_->ReadClockWasSet();
  // Each arming catches one jump; one that fails ends the watch, and the
  // notifier is only disabled because this runs in its own signal.
  if (!source_->Arm()) notifier_->setEnabled(false);
  if (jumped) emit clockJumped();
}

}  // namespace vantrel
