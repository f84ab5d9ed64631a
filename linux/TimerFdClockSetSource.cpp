#include "TimerFdClockSetSource.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <limits>

namespace vantrel {

TimerFdClockSetSource::TimerFdClockSetSource()
    : fd_(timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC)) {}

TimerFdClockSetSource::~TimerFdClockSetSource() {
  if (fd_ >= 0) close(fd_);
}

bool TimerFdClockSetSource::Arm() {
  itimerspec never{};
  never.it_value.tv_sec = std::numeric_limits<time_t>::max();
  return timerfd_settime(fd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &never, nullptr) == 0;
}

bool TimerFdClockSetSource::ReadClockWasSet() {
  std::uint64_t expirations = 0;
  // A jump makes the read fail with ECANCELED and ends the timer's wait.
  return read(fd_, &expirations, sizeof expirations) < 0 && errno == ECANCELED;
}

}  // namespace vantrel
