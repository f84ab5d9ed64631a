#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <memory>

#include "ClockSetSource.h"
#include "TimerFdClockSetSource.h"

namespace vantrel {

// Reports the moment the system clock is set, so that the time text can
// catch up at once rather than at the next tick.
class ClockJumpWatcher final : public QObject {
  Q_OBJECT

 public:
  explicit ClockJumpWatcher(
      std::unique_ptr<ClockSetSource> source = std::make_unique<TimerFdClockSetSource>(),
      QObject* parent = nullptr);

  // False where the setting of the clock cannot be watched; the clock then
  // catches up at its next tick.
  bool watching() const { return notifier_ && notifier_->isEnabled(); }

 signals:
  void clockJumped();

 private:
  void Readable();

  std::unique_ptr<ClockSetSource> source_;
  // Declared after the source: it lets go of the descriptor before it closes.
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace vantrel
