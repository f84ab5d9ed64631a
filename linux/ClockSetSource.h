#pragma once

namespace vantrel {

// A descriptor that turns readable when the system clock is set, for
// ClockJumpWatcher to watch. It may also wake for other reasons, and each
// arming catches one setting of the clock.
class ClockSetSource {
 public:
  virtual ~ClockSetSource() = default;

  // The descriptor to watch; negative when none could be had.
  virtual int Descriptor() const = 0;
  // Waits for the next setting of the clock; false when it cannot, as when
  // there is no descriptor.
  virtual bool Arm() = 0;
  // Takes the wake-up off the descriptor: true when the clock was set.
  virtual bool ReadClockWasSet() = 0;
};

}  // namespace vantrel
