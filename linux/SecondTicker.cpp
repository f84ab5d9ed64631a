/*
 * Drives a precise single-shot timer from SecondTickSchedule, rearming it with the schedule's
 * delay on each timeout.
 */
#include "SecondTicker.h"

namespace vantrel {

SecondTicker::SecondTicker(TimeSource& clock, QObject* parent) : QObject(parent), clock_(clock) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &SecondTicker::Tick);
}

void SecondTicker::Realign() { timer_.start(static_cast<int>(schedule_.Realign(clock_.Now()))); }

void SecondTicker::Stop() { timer_.stop(); }

void SecondTicker::Tick() {
  const TickDecision decision = schedule_.Tick(clock_.Now());
  // The timer is rearmed before the signal is emitted, so a handler that calls Realign or Stop has
  // the last word.
  timer_.start(static_cast<int>(decision.delayMs));
  if (decision.showsNewSecond) emit newSecond();
}

}  // namespace vantrel
