/*
 * Decides where the clock must show to be reachable. If any pixel of the clock overlaps a monitor,
 * the clock keeps its place. Otherwise the monitor whose bounds lie nearest is picked, and the
 * clock is clamped into that monitor's work area on each axis on its own.
 */
#include "Main/ClockPlacement.h"

#include <algorithm>
#include <cstdint>

namespace vantrel {
namespace {

bool Overlaps(const ScreenArea& a, const ScreenArea& b) {
  // Right and bottom edges are exclusive, so two areas that only touch at an edge do not overlap.
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The gap between two ranges, 0 when they meet or overlap.
std::int64_t Gap(int aStart, int aEnd, int bStart, int bEnd) {
  // Widened to 64 bits before subtracting, so that ranges far apart on the virtual screen cannot
  // overflow an int.
  if (aEnd <= bStart) return std::int64_t{bStart} - aEnd;
  if (bEnd <= aStart) return std::int64_t{aStart} - bEnd;
  return 0;
}

std::int64_t SquaredDistance(const ScreenArea& a, const ScreenArea& b) {
  const std::int64_t dx = Gap(a.left, a.right, b.left, b.right);
  const std::int64_t dy = Gap(a.top, a.bottom, b.top, b.bottom);
  // Zero when the areas meet or overlap. Areas that are only diagonal still get a distance from
  // both axes: gaps of 3 and 4 give 25.
  return dx * dx + dy * dy;
}

// `start` moved so that a span of `length` lies within low .. high, or at
// low when it is longer than that.
int Within(int start, int length, int low, int high) {
  // For example, start 1900, length 200 and range 0..1920 give min(1900, 1720) = 1720. A span
  // longer than the range has high - length below low, so it lands at low.
  return std::max(low, std::min(start, high - length));
}

}  // namespace

ScreenPosition ReachableClockPosition(const WindowBounds& clock,
                                      const std::vector<MonitorArea>& monitors) {
  const ScreenArea area{clock.left, clock.top, clock.left + clock.width, clock.top + clock.height};
  const ScreenPosition unchanged{clock.left, clock.top};
  if (monitors.empty()) return unchanged;
  const auto visible = [&](const MonitorArea& monitor) { return Overlaps(area, monitor.bounds); };
  if (std::any_of(monitors.begin(), monitors.end(), visible)) return unchanged;
  // Uses a strict less-than, so among monitors at equal distance the first one in the list wins.
  // The list is not empty here.
  const MonitorArea& nearest = *std::min_element(
      monitors.begin(), monitors.end(), [&](const MonitorArea& a, const MonitorArea& b) {
        return SquaredDistance(area, a.bounds) < SquaredDistance(area, b.bounds);
      });
  const ScreenArea& work = nearest.workArea;
  return {Within(clock.left, clock.width, work.left, work.right),
          Within(clock.top, clock.height, work.top, work.bottom)};
}

}  // namespace vantrel
