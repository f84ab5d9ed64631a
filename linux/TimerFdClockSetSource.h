#pragma once

#include "ClockSetSource.h"

namespace vantrel {

// The kernel's word that the clock was set: a CLOCK_REALTIME timerfd armed at
// an absolute time that never comes, with TFD_TIMER_CANCEL_ON_SET, so that
// only a jump of the clock ends its wait. The descriptor lives as long as the
// object.
class TimerFdClockSetSource final : public ClockSetSource {
 public:
  TimerFdClockSetSource();
  ~TimerFdClockSetSource() override;
  TimerFdClockSetSource(const TimerFdClockSetSource&) = delete;
  TimerFdClockSetSource& operator=(const TimerFdClockSetSource&) = delete;

  int Descriptor() const override { return fd_; }
  bool Arm() override;
  bool ReadClockWasSet() override;

 private:
  const int fd_;
};

}  // namespace vantrel
