#pragma once

#include <vector>

#include "Pref/DialogPlacement.h"

namespace vantrel {

// A rectangle of the virtual screen; right and bottom lie just outside it.
struct ScreenArea {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const ScreenArea&) const = default;
};

struct MonitorArea {
  ScreenArea bounds;
  // The part that the taskbar and other docked bars leave free.
  ScreenArea workArea;
};

// Where the clock goes so that it can be seen and reached: where it is while
// any of its pixels lies on a monitor; otherwise on the work area of the
// nearest monitor, as close to its place as the work area allows. With no
// monitor known it stays.
ScreenPosition ReachableClockPosition(const WindowBounds& clock,
                                      const std::vector<MonitorArea>& monitors);

}  // namespace vantrel
