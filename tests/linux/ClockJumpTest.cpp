#include <gtest/gtest.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "ClockController.h"
#include "ClockJumpWatcher.h"
#include "OffscreenApplicationTest.h"
#include "TimerFdClockSetSource.h"

namespace vantrel {
namespace {

// Runs the event loop until `done`, for five seconds at most.
bool ProcessEventsUntil(const std::function<bool()>& done) {
  const QDeadlineTimer deadline(5000);
  QTimer poll;  // wakes the loop to look at `done` again
  poll.start(10);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return true;
}

// Stands for the kernel's timer: an eventfd that the test makes readable,
// whose next read says whether the clock was set. Like the timer, each arming
// catches one setting of the clock.
class FakeClockSetSource final : public ClockSetSource {
 public:
  FakeClockSetSource() : fd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}
  ~FakeClockSetSource() override { close(fd_); }
  FakeClockSetSource(const FakeClockSetSource&) = delete;
  FakeClockSetSource& operator=(const FakeClockSetSource&) = delete;

  int Descriptor() const override { return fd_; }
  bool Arm() override {
    armed_ = armable;
    return armable;
  }
  bool ReadClockWasSet() override {
    std::uint64_t count = 0;
    EXPECT_EQ(read(fd_, &count, sizeof count), static_cast<ssize_t>(sizeof count));
    ++reads;
    return std::exchange(clockWasSet_, false);
  }

  // The clock is set: an armed timer wakes, a spent one misses it.
  void SetClock() {
    if (!std::exchange(armed_, false)) return;
    clockWasSet_ = true;
    Wake();
  }
  // A wake-up for some other reason.
  void Wake() {
    const std::uint64_t one = 1;
    EXPECT_EQ(write(fd_, &one, sizeof one), static_cast<ssize_t>(sizeof one));
  }

  bool armable = true;
  int reads = 0;

 private:
  const int fd_;
  bool armed_ = false;
  bool clockWasSet_ = false;
};

// A watcher over a fake timer, counting the jumps it reports.
struct WatchedFake {
  WatchedFake() {
    QObject::connect(&watcher, &ClockJumpWatcher::clockJumped, [this] { ++jumps; });
  }

  std::unique_ptr<FakeClockSetSource> owned = std::make_unique<FakeClockSetSource>();
  FakeClockSetSource& source = *owned;
  ClockJumpWatcher watcher{std::move(owned)};
  int jumps = 0;
};

using ClockJumpTest = OffscreenApplicationTest;

TEST_F(ClockJumpTest, EachSettingOfTheClockIsReportedOnceAndOtherWakeUpsNot) {
  WatchedFake fake;
  ASSERT_TRUE(fake.watcher.watching());

  fake.source.Wake();
  ASSERT_TRUE(ProcessEventsUntil([&] { return fake.source.reads == 1; }));
  EXPECT_EQ(fake.jumps, 0);

  for (int jump = 1; jump <= 2; ++jump) {
    fake.source.SetClock();
    ASSERT_TRUE(ProcessEventsUntil([&] { return fake.jumps >= jump; }))
        << "jump " << jump << " went unseen";
    EXPECT_EQ(fake.jumps, jump);
  }
  EXPECT_TRUE(fake.watcher.watching());
}

TEST_F(ClockJumpTest, AWatcherWhoseTimerCannotBeArmedSaysSo) {
  {
    SCOPED_TRACE("at the start");
    auto source = std::make_unique<FakeClockSetSource>();
    source->armable = false;
    EXPECT_FALSE(ClockJumpWatcher(std::move(source)).watching());
  }
  {
    SCOPED_TRACE("after a jump: that jump still counts");
    WatchedFake fake;
    fake.source.armable = false;  // from after the arming at the start
    fake.source.SetClock();
    ASSERT_TRUE(ProcessEventsUntil([&] { return fake.jumps == 1; }));
    EXPECT_FALSE(fake.watcher.watching());
  }
}

TEST_F(ClockJumpTest, TheKernelTimerWaitsFarAheadAndWithoutWakingWhileTheClockIsNotSet) {
  TimerFdClockSetSource source;
  ASSERT_GE(source.Descriptor(), 0);
  ASSERT_TRUE(source.Arm());

  itimerspec armed{};
  ASSERT_EQ(timerfd_gettime(source.Descriptor(), &armed), 0);
  constexpr time_t kHundredYears = 100LL * 365 * 24 * 3600;
  EXPECT_GT(armed.it_value.tv_sec, kHundredYears);
  pollfd readable{source.Descriptor(), POLLIN, 0};
  EXPECT_EQ(poll(&readable, 1, 0), 0);
  EXPECT_FALSE(source.ReadClockWasSet());  // nothing to read is no jump

  EXPECT_TRUE(ClockJumpWatcher().watching());
}

// Lets the process open no further descriptor while it lives.
class NoFreeDescriptors {
 public:
  NoFreeDescriptors() {
    getrlimit(RLIMIT_NOFILE, &saved_);
    const int lowestFree = dup(STDERR_FILENO);
    close(lowestFree);
    rlimit none = saved_;
    none.rlim_cur = static_cast<rlim_t>(lowestFree);
    setrlimit(RLIMIT_NOFILE, &none);
  }
  ~NoFreeDescriptors() { setrlimit(RLIMIT_NOFILE, &saved_); }
  NoFreeDescriptors(const NoFreeDescriptors&) = delete;
  NoFreeDescriptors& operator=(const NoFreeDescriptors&) = delete;

 private:
  rlimit saved_{};
};

TEST_F(ClockJumpTest, WithoutAKernelTimerTheWatcherSaysItIsNotWatching) {
  auto source = [] {
    const NoFreeDescriptors full;
    return std::make_unique<TimerFdClockSetSource>();
  }();
  ASSERT_LT(source->Descriptor(), 0);
  EXPECT_FALSE(ClockJumpWatcher(std::move(source)).watching());
}

// A clock that stands wherever the test puts it.
class FakeClock final : public TimeSource {
 public:
  LocalDateTime now{2026, 12, 13, 9, 0, 0, 0};
  LocalDateTime Now() override { return now; }
};

TEST_F(ClockJumpTest, ASetClockShowsItsTimeAtOnceAndTicksOnItsSecondBoundaries) {
  const QTemporaryDir settings;
  ASSERT_TRUE(settings.isValid());
  FakeClock clock;
  auto owned = std::make_unique<FakeClockSetSource>();
  FakeClockSetSource& source = *owned;
  ClockController controller(clock, settings.filePath(QStringLiteral("zuvirozo.ini")).toStdString(),
                             std::move(owned));
  controller.Start();
  ASSERT_EQ(controller.window().Text(), QStringLiteral("9:00:00"));
  ASSERT_EQ(controller.ticker().armedDelayMs(), 1002);

  // Each jump's delay differs from the one before, and a tick of the old
  // schedule comes 750 ms or more after the jump: well after the watcher has
  // reported it, so that the tick cannot stand in for the jump's catch-up.
  const struct {
    const char* name;
    LocalDateTime now;
    const char* shown;
    int delayMs;
  } jumps[] = {
      {"forward", {2026, 12, 13, 10, 30, 15, 250}, "10:30:15", 752},
      {"back", {2026, 12, 13, 8, 59, 59, 750}, "8:59:59", 252},
  };
  int reads = 0;
  for (const auto& jump : jumps) {
    SCOPED_TRACE(jump.name);
    clock.now = jump.now;
    source.SetClock();
    ++reads;
    ASSERT_TRUE(ProcessEventsUntil([&] { return source.reads == reads; }));
    EXPECT_EQ(controller.window().Text(), QString::fromUtf8(jump.shown));
    EXPECT_EQ(controller.ticker().armedDelayMs(), jump.delayMs);
  }
}

}  // namespace
}  // namespace vantrel
