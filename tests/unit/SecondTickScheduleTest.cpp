#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/SecondTickSchedule.h"

namespace vantrel {
namespace {

constexpr std::int64_t kDayMs = 86'400'000;
constexpr std::int64_t kHourMs = 3'600'000;
constexpr int kTimerErrorMs = 16;          // one period of a coarse platform timer
constexpr unsigned kShortestTimerMs = 10;  // the platform's minimum delay
constexpr std::int64_t kWorstLagMs = SecondTickSchedule::kMarginMs + kTimerErrorMs;

// Local time from milliseconds since 2026-12-31 0:00, covering that day and
// the next, so that a day of ticks from noon crosses the year.
LocalDateTime At(std::int64_t ms) {
  const bool nextYear = ms >= kDayMs;
  const std::int64_t inDay = ms % kDayMs;
  return {nextYear ? 2027 : 2026,
          nextYear ? 1 : 12,
          nextYear ? 1 : 31,
          static_cast<int>(inDay / kHourMs),
          static_cast<int>(inDay / 60'000 % 60),
          static_cast<int>(inDay / 1000 % 60),
          static_cast<int>(inDay % 1000)};
}

LocalDateTime Noon(int second, int millisecond) {
  return At(12 * kHourMs + second * 1000 + millisecond);
}

TEST(SecondTickSchedule, AimsAtTheNextBoundaryPlusTheMargin) {
  const std::pair<int, unsigned> cases[] = {{0, 1002}, {2, 1000}, {500, 502}, {998, 4}, {999, 3}};
  for (const auto& [millisecond, delay] : cases) {
    SecondTickSchedule schedule;
    EXPECT_EQ(schedule.Realign(Noon(0, millisecond)), delay) << "at ms " << millisecond;
  }
}

TEST(SecondTickSchedule, ShowsEachTickOfANewSecondAndWaitsOutEarlyOnes) {
  struct Case {
    const char* what;
    LocalDateTime tick;
    TickDecision decision;
  };
  // The second 12:00:00 is shown; the tick is meant for 12:00:01.
  const Case cases[] = {
      {"on time", Noon(1, 2), {true, 1000}},
      {"on the boundary", Noon(1, 0), {true, 1002}},
      {"late by a timer period", Noon(1, 18), {true, 984}},
      {"late by most of a second", Noon(1, 990), {true, 12}},
      {"early by a timer period", Noon(0, 986), {false, 16}},
      {"early by a millisecond", Noon(0, 999), {false, 3}},
      {"more than a second late: the lost second cannot be helped", Noon(2, 5), {true, 997}},
      {"the time was set back unannounced", Noon(-3600, 500), {true, 502}},
      {"the time was set forward unannounced", Noon(600, 300), {true, 702}},
  };
  for (const Case& c : cases) {
    SecondTickSchedule schedule;
    schedule.Realign(Noon(0, 2));
    EXPECT_EQ(schedule.Tick(c.tick), c.decision) << c.what;
  }
}

// When a platform timer armed at one moment for some delay fires.
using PlatformTimer = std::function<std::int64_t(std::int64_t armedAt, unsigned delayMs)>;

unsigned Clamped(unsigned delayMs) { return std::max(delayMs, kShortestTimerMs); }

PlatformTimer Late(int errorMs) {
  return [errorMs](std::int64_t armedAt, unsigned delayMs) {
    return armedAt + Clamped(delayMs) + errorMs;
  };
}

// Errors of up to a period either way, in an uneven cycle.
PlatformTimer Erratic() {
  return [firing = 0](std::int64_t armedAt, unsigned delayMs) mutable {
    static constexpr int kErrors[] = {-16, 0, 16, -9, 3, -16, -16, 11, 0, 7, -1, 16, -4};
    const int error = kErrors[firing++ % std::size(kErrors)];
    return armedAt + std::max<std::int64_t>(1, std::int64_t{Clamped(delayMs)} + error);
  };
}

// A timer that counts in coarse ticks of its own, out of phase with the
// seconds: it fires on the first tick edge at or after the due time as it
// sees it, which is up to a period early or late.
PlatformTimer Coarse(int phaseMs) {
  return [phaseMs](std::int64_t armedAt, unsigned delayMs) {
    const auto edgeAtOrBefore = [phaseMs](std::int64_t t) {
      return (t - phaseMs) / kTimerErrorMs * kTimerErrorMs + phaseMs;
    };
    const std::int64_t due = edgeAtOrBefore(armedAt) + Clamped(delayMs);
    const std::int64_t edge = edgeAtOrBefore(std::max(due, armedAt + 1) + kTimerErrorMs - 1);
    return edge;
  };
}

// The clock's timer on a simulated machine. Platform timers count elapsed
// time; the local time runs `offset` ahead of it and may be set.
class SimulatedClock {
 public:
  SimulatedClock(std::int64_t startMs, PlatformTimer timer)
      : offset_(startMs - elapsed_), timer_(std::move(timer)) {
    Show();
    Arm(schedule_.Realign(Now()));
  }

  void RunFor(std::int64_t ms) {
    const std::int64_t end = elapsed_ + ms;
    while (enabled_ && due_ <= end) {
      elapsed_ = due_;
      ++firings_;
      const TickDecision decision = schedule_.Tick(Now());
      if (decision.showsNewSecond) Show();
      Arm(decision.delayMs);
    }
    elapsed_ = end;
  }
  void Pause() { enabled_ = false; }
  // Ticking again after a pause shows the time at once and realigns, as an
  // announced change of the time does.
  void Resume() {
    enabled_ = true;
    ShowAndRealign();
  }
  void SetTime(std::int64_t changeMs, bool announced) {
    offset_ += changeMs;
    if (announced) ShowAndRealign();
  }

  std::int64_t LocalMs() const { return elapsed_ + offset_; }
  // The local times at which each new second was shown.
  const std::vector<std::int64_t>& Shown() const { return shown_; }
  int Firings() const { return firings_; }

 private:
  LocalDateTime Now() const { return At(LocalMs()); }
  void Show() { shown_.push_back(LocalMs()); }
  void ShowAndRealign() {
    Show();
    Arm(schedule_.Realign(Now()));
  }
  void Arm(unsigned delayMs) { due_ = timer_(elapsed_, delayMs); }

  std::int64_t elapsed_ = 1'000'000;  // since the machine started
  std::int64_t offset_;
  PlatformTimer timer_;
  SecondTickSchedule schedule_;
  std::int64_t due_ = 0;
  bool enabled_ = true;
  int firings_ = 0;
  std::vector<std::int64_t> shown_;
};

// Every second from the first shown one to now, each once, each within the
// worst lag after its boundary.
void ExpectEverySecondOnce(const SimulatedClock& clock, std::size_t from = 1) {
  const std::vector<std::int64_t>& shown = clock.Shown();
  ASSERT_LT(from, shown.size());
  std::size_t faults = 0;
  for (std::size_t i = from; i < shown.size() && faults < 5; ++i) {
    const std::int64_t second = shown[i] / 1000;
    const std::int64_t lag = shown[i] % 1000;
    if (second != shown[i - 1] / 1000 + 1 || lag > kWorstLagMs) {
      ++faults;
      ADD_FAILURE() << "after " << shown[i - 1] << " ms came " << shown[i] << " ms";
    }
  }
  EXPECT_LT(clock.LocalMs() - shown.back(), 1000 + kWorstLagMs) << "the ticks stopped";
}

struct TimerCase {
  const char* what;
  std::function<PlatformTimer()> make;
  double firingsPerSecond;  // at most
};

const TimerCase kTimers[] = {
    {"on time", [] { return Late(0); }, 1.0},
    {"late by a period", [] { return Late(kTimerErrorMs); }, 1.0},
    {"erratic", [] { return Erratic(); }, 2.0},
    {"coarse, in phase", [] { return Coarse(0); }, 2.0},
    {"coarse, out of phase", [] { return Coarse(7); }, 2.0},
};

TEST(SecondTickSchedule, ADayOfTicksShowsEverySecondOnceWhateverTheTimer) {
  for (const TimerCase& timer : kTimers) {
    SCOPED_TRACE(timer.what);
    SimulatedClock clock(12 * kHourMs + 437, timer.make());  // through the new year
    clock.RunFor(kDayMs);
    ExpectEverySecondOnce(clock);
    EXPECT_GE(clock.Shown().size(), 86'400u);
    EXPECT_LE(clock.Firings(), timer.firingsPerSecond * 86'401);
  }
}

// A press pauses the display; its release shows the time at once. From then
// on no second goes unshown, wherever in its second the release falls.
TEST(SecondTickSchedule, APressHidesNoSecondThatBeginsAfterItsRelease) {
  constexpr int kPressesMs[] = {10, 64, 250, 500, 999, 1000, 1001, 1500, 3000};
  for (const TimerCase& timer : kTimers) {
    for (const int pressMs : kPressesMs) {
      for (int releaseMs = 0; releaseMs < 1000; ++releaseMs) {
        SCOPED_TRACE(std::string(timer.what) + ", a press of " + std::to_string(pressMs) +
                     " ms released at ms " + std::to_string(releaseMs));
        SimulatedClock clock(12 * kHourMs + 437, timer.make());
        const std::int64_t release = 12 * kHourMs + 10'000 + releaseMs;
        clock.RunFor(release - pressMs - clock.LocalMs());
        clock.Pause();
        const std::size_t shownBeforePress = clock.Shown().size();
        clock.RunFor(pressMs);
        ASSERT_EQ(clock.LocalMs(), release);
        EXPECT_EQ(clock.Shown().size(), shownBeforePress) << "not paused";
        clock.Resume();
        ASSERT_EQ(clock.Shown().back(), release) << "the release does not show the time";
        clock.RunFor(4'000);
        // The next second comes next; late only by what the platform's
        // shortest timer costs a release just before its boundary.
        ASSERT_GT(clock.Shown().size(), shownBeforePress + 1);
        const std::int64_t next = clock.Shown()[shownBeforePress + 1];
        const std::int64_t boundary = (release / 1000 + 1) * 1000;
        EXPECT_EQ(next / 1000, boundary / 1000) << "came at " << next;
        EXPECT_LE(next, std::max(boundary + kWorstLagMs,
                                 release + std::int64_t{kShortestTimerMs} + kTimerErrorMs));
        ExpectEverySecondOnce(clock, shownBeforePress + 2);
        if (HasFailure()) return;
      }
    }
  }
}

TEST(SecondTickSchedule, ATimeChangeCatchesUpAndTheTicksRealign) {
  const std::int64_t changes[] = {-kHourMs - 500, -300, 700, 10 * 60'000 + 300};
  for (const TimerCase& timer : kTimers) {
    for (const std::int64_t change : changes) {
      for (const bool announced : {true, false}) {
        SCOPED_TRACE(std::string(timer.what) + ", set by " + std::to_string(change) +
                     (announced ? " ms, announced" : " ms, unannounced"));
        SimulatedClock clock(12 * kHourMs + 123, timer.make());
        clock.RunFor(5'321);
        clock.SetTime(change, announced);
        const std::size_t changedAt = clock.Shown().size();
        if (announced) {
          EXPECT_EQ(clock.Shown().back(), clock.LocalMs());  // at once
        }
        clock.RunFor(60'000);
        // The first show after the change is wherever the time now stands;
        // from there on every second comes once and on time.
        ExpectEverySecondOnce(clock, announced ? changedAt : changedAt + 1);
      }
    }
  }
}

}  // namespace
}  // namespace vantrel
