/*
 * Checks ReachableClockPosition, which takes a clock window's bounds and the monitors, each with
 * its full area and its work area, and returns the top-left corner at which to place the clock. A
 * clock that overlaps any monitor's full area, even by one pixel, keeps its place. A clock that no
 * monitor shows is clamped into a monitor's work area, and one wider than that area lines up with
 * its left edge. An empty monitor list keeps the clock where it is.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Main/ClockPlacement.h"

namespace vantrel {
namespace {

// A monitor whose taskbar takes the bottom 40 pixels.
MonitorArea Monitor(int left, int top, int width, int height) {
  // Monitor(1920, 0, 1280, 1024) gives the full area {1920, 0, 3200, 1024} and the work area
  // {1920, 0, 3200, 984}.
  return {{left, top, left + width, top + height}, {left, top, left + width, top + height - 40}};
}

TEST(ClockPlacement, MovesOnlyAClockThatNoMonitorShows) {
  const MonitorArea primary = Monitor(0, 0, 1920, 1080);
  const std::vector<MonitorArea> sideBySide{primary, Monitor(1920, 0, 1280, 1024)};
  const std::vector<MonitorArea> stacked{primary, Monitor(0, -900, 1600, 900)};
  const std::vector<MonitorArea> leftOfPrimary{primary, Monitor(-1280, 200, 1280, 720)};
  struct Case {
    const char* what;
    std::vector<MonitorArea> monitors;
    WindowBounds clock;
    ScreenPosition expected;
  };
  // Bounds are given as x, y, width and height. For example, a clock at x 3199 spans 3199 to 3349
  // against a right edge of 3200, so one column still shows. A clock far off at the bottom right
  // lands at 3200 - 150 and 984 - 30.
  const Case cases[] = {
      {"on the primary", sideBySide, {100, 100, 150, 30}, {100, 100}},
      {"on the second, to the right", sideBySide, {2500, 500, 150, 30}, {2500, 500}},
      {"on the one above", stacked, {300, -600, 150, 30}, {300, -600}},
      {"on one at negative places", leftOfPrimary, {-1000, 300, 150, 30}, {-1000, 300}},
      {"one pixel on, at the right", sideBySide, {3199, 500, 150, 30}, {3199, 500}},
      {"one pixel on, in the taskbar", {primary}, {100, 1079, 150, 30}, {100, 1079}},
      {"straddling two monitors", sideBySide, {1850, 100, 150, 30}, {1850, 100}},
      {"far off, bottom right", sideBySide, {5000, 5000, 150, 30}, {3050, 984 - 30}},
      {"far off, top left", sideBySide, {-5000, -5000, 150, 30}, {0, 0}},
      {"just off the right edge", {primary}, {1920, 200, 150, 30}, {1920 - 150, 200}},
      {"below the smaller monitor", sideBySide, {2000, 1050, 150, 30}, {2000, 984 - 30}},
      {"in the gap beside a smaller one", leftOfPrimary, {-300, 100, 150, 30}, {-300, 200}},
      {"above the one on top", stacked, {400, -1500, 150, 30}, {400, -900}},
      {"second monitor removed", {primary}, {2500, 500, 150, 30}, {1920 - 150, 500}},
      {"wider than the work area", {Monitor(0, 0, 100, 100)}, {400, 20, 150, 30}, {0, 20}},
      {"no monitor known", {}, {5000, 5000, 150, 30}, {5000, 5000}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReachableClockPosition(c.clock, c.monitors), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace vantrel
