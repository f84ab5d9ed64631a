#pragma once

#include <vector>

#include "Main/ClockPlacement.h"

namespace vantrel {

// Every monitor of the desktop with its work area, as the system reports them now.
std::vector<MonitorArea> MonitorAreas();

}  // namespace vantrel
