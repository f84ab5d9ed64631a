#pragma once

#include <functional>

#include "framework/Component.h"
#include "framework/LocalDateTime.h"
#include "framework/SecondTickSchedule.h"

namespace vantrel {

class Timer;

// Raises onTimer once for every new second of the local time, just after the
// second begins, on the GUI thread (modal loops turn it too). Disabling it
// pauses; enabling it again raises onTimer at once, and the ticks follow
// every boundary after that.
class SecondTimer final : public Component {
 public:
  SecondTimer(Component* owner, TimeSource& clock);

  bool Enabled() const;
  void SetEnabled(bool enabled);
  // The time was set or the machine woke up: raises onTimer at once, and the
  // ticks follow the new time. Nothing while disabled.
  void Realign();

  std::function<void()> onTimer;

 private:
  void Tick();

  TimeSource& clock_;
  SecondTickSchedule schedule_;
  Timer* timer_;
};

}  // namespace vantrel
