/*
 * Checks SavedClockPlace by replaying steps on a clock 150 wide and 30 high. Each monitor change
 * passes the shown place through Reachable, and each drag sets the shown place and calls Dragged.
 * At the end, ToSave must give back the place the user last chose, the start or the drag target,
 * not a place Reachable only moved it to.
 */
#include "Main/SavedClockPlace.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantrel {
namespace {

MonitorArea Monitor(int left, int top, int width, int height) {
  // Both fields get the same area, given as left, top, right and bottom: Monitor(1920, 0, 1280,
  // 1024) spans x 1920 to 3200 and y 0 to 1024.
  const ScreenArea area{left, top, left + width, top + height};
  return {area, area};
}

const std::vector<MonitorArea> kOneMonitor{Monitor(0, 0, 1920, 1080)};
const std::vector<MonitorArea> kTwoMonitors{Monitor(0, 0, 1920, 1080),
                                            Monitor(1920, 0, 1280, 1024)};
const std::vector<MonitorArea> kNoMonitor{};

// What happens to the clock, in order: the monitors change (or the clock
// starts) and it is kept reachable, or the user drags it to a place.
struct Step {
  enum Kind { kMonitors, kDrag } kind;
  std::vector<MonitorArea> monitors;
  ScreenPosition dragTo;
};

Step Monitors(const std::vector<MonitorArea>& monitors) { return {Step::kMonitors, monitors, {}}; }
Step DragTo(int left, int top) { return {Step::kDrag, {}, {left, top}}; }

TEST(SavedClockPlace, SavesThePlaceThatOnlyAMissingMonitorChanged) {
  struct Case {
    const char* what;
    ScreenPosition start;
    std::vector<Step> steps;
    ScreenPosition shown;
    ScreenPosition saved;
  };
  const Case cases[] = {
      {"on a monitor from the start", {100, 100}, {Monitors(kOneMonitor)}, {100, 100}, {100, 100}},
      {"its monitor missing at start",
       {2500, 500},
       {Monitors(kOneMonitor)},
       {1770, 500},
       {2500, 500}},
      {"its monitor back",
       {2500, 500},
       {Monitors(kOneMonitor), Monitors(kTwoMonitors)},
       {1770, 500},
       {2500, 500}},
      {"moved twice, the first place kept",
       {2500, 2000},
       {Monitors(kTwoMonitors), Monitors(kOneMonitor)},
       {1770, 994},
       {2500, 2000}},
      {"dragged after the move",
       {2500, 500},
       {Monitors(kOneMonitor), DragTo(300, 40)},
       {300, 40},
       {300, 40}},
      {"dragged, then its monitor lost",
       {100, 100},
       {Monitors(kTwoMonitors), DragTo(2500, 500), Monitors(kOneMonitor)},
       {1770, 500},
       {2500, 500}},
      {"no monitor known", {5000, 5000}, {Monitors(kNoMonitor)}, {5000, 5000}, {5000, 5000}},
  };
  for (const Case& c : cases) {
    SavedClockPlace saved;
    ScreenPosition shown = c.start;
    for (const Step& step : c.steps) {
      if (step.kind == Step::kDrag) {
        shown = step.dragTo;
        saved.Dragged();
      } else {
        // The place shown so far is fed back with width 150 and height 30. With only the first
        // monitor, a clock at left 2500 is pushed to 1920 - 150 = 1770; on the second monitor, a
        // top of 2000 becomes 1024 - 30 = 994.
        shown = saved.Reachable({shown.left, shown.top, 150, 30}, step.monitors);
      }
    }
    EXPECT_EQ(shown, c.shown) << c.what;
    EXPECT_EQ(saved.ToSave(shown), c.saved) << c.what;
  }
}

}  // namespace
}  // namespace vantrel
