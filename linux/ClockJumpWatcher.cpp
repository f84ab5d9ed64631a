#include "ClockJumpWatcher.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <limits>

namespace vantrel {

ClockJumpWatcher::ClockJumpWatcher(QObject* parent) : QObject(parent) {
  fd_ = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
  if (fd_ < 0) return;
  if (!Arm()) {
    close(fd_);
    fd_ = -1;
    return;
  }
  notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, &ClockJumpWatcher::Readable);
}

ClockJumpWatcher::~ClockJumpWatcher() {
  notifier_.reset();
  if (fd_ >= 0) close(fd_);
}

bool ClockJumpWatcher::Arm() {
  // An absolute expiry that never comes: only a jump ends the wait.
  itimerspec never{};
  never.it_value.tv_sec = std::numeric_limits<time_t>::max();
  return timerfd_settime(fd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &never, nullptr) == 0;
}

void ClockJumpWatcher::Readable() {
  std::uint64_t expirations = 0;
  // A jump makes the read fail with ECANCELED and disarms the timer.
  const bool jumped = read(fd_, &expirations, sizeof expirations) < 0 && errno == ECANCELED;
  Arm();
  if (jumped) emit clockJumped();
}

}  // namespace vantrel
