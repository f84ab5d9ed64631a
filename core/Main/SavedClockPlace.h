#pragma once

#include <optional>
#include <vector>

#include "Main/ClockPlacement.h"

namespace vantrel {

// The place that a save writes for the clock. While the clock shows elsewhere
// only because its place lay on no monitor, that is still the place it had,
// so that it comes back with its monitor; once the user drags the clock,
// where it is is the place.
class SavedClockPlace final {
 public:
  // Where the clock must show to be seen and reached (ReachableClockPosition);
  // the first place it has to leave is kept for the saves.
  ScreenPosition Reachable(const WindowBounds& clock, const std::vector<MonitorArea>& monitors);

  // The user put the clock where it is.
  void Dragged() { keptPlace_.reset(); }

  // The place to save for a clock that shows at `shown`.
  ScreenPosition ToSave(ScreenPosition shown) const { return keptPlace_.value_or(shown); }

 private:
  std::optional<ScreenPosition> keptPlace_;
};

}  // namespace vantrel
