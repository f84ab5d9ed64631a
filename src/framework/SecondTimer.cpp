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
  timer_->SetEnabled(enabled);
  // Back from a pause, the second at hand shows at once and the ticks land on
  // every boundary after it: waiting for a whole period would hide a second.
  if (enabled) Realign();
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
