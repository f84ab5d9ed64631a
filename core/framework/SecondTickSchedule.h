#pragma once

#include <cstdint>

#include "framework/LocalDateTime.h"

namespace vantrel {

// What to do with a tick of a timer that should land just after each second
// boundary of the local time.
struct TickDecision {
  bool showsNewSecond = false;
  unsigned delayMs = 0;  // arm the timer for the next tick this far ahead

  bool operator==(const TickDecision&) const = default;
};

// Decides when a once-a-second timer fires so that each new second is shown
// just after it begins, and whether a tick that arrives shows one. Platform
// timers fire early or late by a timer period; an early tick waits out the
// rest of the old second instead of showing it twice, and every delay is
// taken from the time at hand, so a late tick does not push the next one.
class SecondTickSchedule {
 public:
  // Ticks land this long after the boundary, so that a timer on time is not
  // a hair early.
  static constexpr unsigned kMarginMs = 2;

  // The second at hand has just been shown (at the start, after a pause, or
  // because the time changed): the next tick comes at the next boundary.
  unsigned Realign(const LocalDateTime& now);
  TickDecision Tick(const LocalDateTime& now);

 private:
  // Local seconds since a fixed day; the next tick is meant to show this one.
  std::int64_t nextSecond_ = 0;
};

}  // namespace vantrel
