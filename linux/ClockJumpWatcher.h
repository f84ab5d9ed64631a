#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <memory>

namespace vantrel {

// Reports the moment the system clock is set: a timerfd armed far in the
// future with TFD_TIMER_CANCEL_ON_SET wakes up as soon as the realtime clock
// jumps, so the time text can catch up at once rather than at the next tick.
class ClockJumpWatcher final : public QObject {
  Q_OBJECT

 public:
  explicit ClockJumpWatcher(QObject* parent = nullptr);
  ~ClockJumpWatcher() override;

  // False where the kernel offers no such timer; the clock then catches up
  // at its next tick.
  bool watching() const { return fd_ >= 0; }

 signals:
  void clockJumped();

 private:
  bool Arm();
  void Readable();

  int fd_ = -1;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace vantrel
