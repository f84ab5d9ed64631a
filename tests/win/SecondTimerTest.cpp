#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>

#include "About/TAboutFrm.h"
#include "PrefTestSupport.h"
#include "framework/Application.h"
#include "framework/SecondTimer.h"
#include "framework/SystemTimeSource.h"

namespace vantrel {
namespace {

// A clock a whole second further on at every reading, always just before the
// next boundary: each tick of a second timer shows a new second, and the
// ticks come as often as the system's shortest timer allows.
class RacingClock final : public TimeSource {
 public:
  LocalDateTime Now() override {
    ++readings_;
    return {2026, 12, 11, 9, readings_ / 60 % 60, readings_ % 60, 998};
  }

 private:
  int readings_ = 0;
};

class SecondTimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    application_.Initialize();
    application_.SetTitle("Vantrel");
    timer_.onTimer = [this] { ++ticks_; };
  }

  Application application_;
  RacingClock clock_;
  SecondTimer timer_{nullptr, clock_};
  int ticks_ = 0;
};

TEST_F(SecondTimerTest, TicksForEachNewSecondInAnyLoopOfTheThreadAModalDialogsToo) {
  ASSERT_TRUE(PumpUntil([this] { return ticks_ >= 3; }));

  TAboutFrm about(&application_, "1.0.2.0");
  const int before = ticks_;
  timer_.onTimer = [&] {
    if (++ticks_ == before + 3) PostMessageA(about.Handle(), WM_CLOSE, 0, 0);
  };
  bool gaveUp = false;
  const ThreadTimer deadline(5000, [&] {
    gaveUp = true;
    PostMessageA(about.Handle(), WM_CLOSE, 0, 0);
  });
  about.ShowModal();
  EXPECT_FALSE(gaveUp) << "only " << ticks_ - before << " ticks in the dialog's loop";
}

TEST_F(SecondTimerTest, PausesWhileDisabledAndShowsTheSecondAtOnceWhenEnabledAgain) {
  timer_.SetEnabled(false);
  timer_.Realign();
  int probes = 0;
  const ThreadTimer probe(20, [&] { ++probes; });
  ASSERT_TRUE(PumpUntil([&] { return probes >= 10; }));
  EXPECT_EQ(ticks_, 0);  // a running one would have ticked every 10 ms

  timer_.SetEnabled(true);
  EXPECT_EQ(ticks_, 1);
  ASSERT_TRUE(PumpUntil([this] { return ticks_ >= 2; })) << "the ticks did not come back";
  const int before = ticks_;
  timer_.Realign();
  EXPECT_EQ(ticks_, before + 1);
}

// Milliseconds since 1601 of a local time.
std::int64_t Milliseconds(const SYSTEMTIME& at) {
  FILETIME file;
  SystemTimeToFileTime(&at, &file);
  return static_cast<std::int64_t>((std::uint64_t{file.dwHighDateTime} << 32 | file.dwLowDateTime) /
                                   10'000);
}

std::int64_t Milliseconds(const LocalDateTime& at) {
  SYSTEMTIME system{};
  system.wYear = static_cast<WORD>(at.year);
  system.wMonth = static_cast<WORD>(at.month);
  system.wDay = static_cast<WORD>(at.day);
  system.wHour = static_cast<WORD>(at.hour);
  system.wMinute = static_cast<WORD>(at.minute);
  system.wSecond = static_cast<WORD>(at.second);
  system.wMilliseconds = static_cast<WORD>(at.millisecond);
  return Milliseconds(system);
}

TEST(SystemTimeSource, ReadsTheLocalTimeFinerThanTheTimerInterrupt) {
  // The system's own local time may trail by one interrupt period (15.6 ms).
  constexpr std::int64_t kCoarseMs = 16;
  SYSTEMTIME before;
  GetLocalTime(&before);
  const std::int64_t now = Milliseconds(SystemTimeSource::Instance().Now());
  SYSTEMTIME after;
  GetLocalTime(&after);
  EXPECT_GE(now, Milliseconds(before) - kCoarseMs);
  EXPECT_LE(now, Milliseconds(after) + kCoarseMs);

  // A coarse source only ever advances by a whole interrupt period.
  std::int64_t smallestStep = kCoarseMs;
  std::int64_t last = now;
  for (int steps = 0; steps < 20;) {
    const std::int64_t reading = Milliseconds(SystemTimeSource::Instance().Now());
    if (reading == last) continue;
    smallestStep = std::min(smallestStep, reading - last);
    last = reading;
    ++steps;
  }
  EXPECT_LT(smallestStep, 10);
}

}  // namespace
}  // namespace vantrel
