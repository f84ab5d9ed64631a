/*
 * Tracks a drag from press to release. The grab point is stored at the press, each seventh move
 * yields the offset from it, and the release always yields a final offset and ends the drag.
 */
#include "Main/DragTracker.h"

#include <cmath>

namespace vantrel {

void DragTracker::Press(int x, int y) {
  dragX_ = x;
  dragY_ = y;
  dragging_ = true;
  moveCount_ = 0;
}

std::optional<Offset> DragTracker::Move(int x, int y) {
  if (!dragging_) {
    moveCount_ = 0;
    return std::nullopt;
  }
  // A move counts toward a step only while dragging. The counter resets after each step, so steps
  // come at moves 7, 14, 21 and so on.
  if (++moveCount_ < kMovesPerStep) return std::nullopt;
  moveCount_ = 0;
  return Offset{x - dragX_, y - dragY_};
}

Offset DragTracker::Release(int x, int y) {
  dragging_ = false;
  return {x - dragX_, y - dragY_};
}

void DragTracker::ScaleGrabPoint(int numerator, int denominator) {
  // A zero or negative denominator leaves the grab point as it was. For example, 10 scaled by 3/2
  // gives 15.
  if (denominator <= 0) return;
  const auto scale = [&](int value) {
    return static_cast<int>(std::lround(static_cast<double>(value) * numerator / denominator));
  };
  dragX_ = scale(dragX_);
  dragY_ = scale(dragY_);
}

}  // namespace vantrel
