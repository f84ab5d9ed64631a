#include "framework/SecondTimer.h"

#include "framework/Timer.h"

namespace vantrel {

SecondTimer::SecondTimer(Component* owner, TimeSource& clock)
    : Component(owner), clock_(clock), timer_(new Timer(this, schedule_.Realign(clock.Now()))) {
  timer_->onTimer = [this] { Tick(); };
}

bool SecondTimer::Enabled() const { return timer_->Enabled(); }

void SecondTimer::SetEnabled(bool enabled) {
  if (enabled == Enabled()) return;
  if (enabled) timer_->SetInterval(schedule_.Restart(clock_.Now()));
  timer_->SetEnabled(enabled);
}

void SecondTimer::Realign() {
  if (!Enabled()) return;
  timer_->SetInterval(schedule_.Realign(clock_.Now()));
  if (onTimer) onTimer();
}

void SecondTimer::Tick() {
  const TickDecision decision = schedule_.Tick(clock_.Now());
  // Armed before the handler runs, so that a handler that fails leaves the
  // ticks coming.
  timer_->SetInterval(decision.delayMs);
  if (decision.showsNewSecond && onTimer) onTimer();
}

}  // namespace vantrel
