/*
 * Wraps ReachableClockPosition and remembers the place the clock had before it was first moved.
 */
#include "Main/SavedClockPlace.h"

namespace vantrel {

ScreenPosition SavedClockPlace::Reachable(const WindowBounds& clock,
                                          const std::vector<MonitorArea>& monitors) {
  const ScreenPosition shown{clock.left, clock.top};
  const ScreenPosition place = ReachableClockPosition(clock, monitors);
  // Only the first moved-from place is kept. Later moves do not overwrite it until Dragged clears
  // it.
  if (place != shown && !keptPlace_) keptPlace_ = shown;
  return place;
}

}  // namespace vantrel
