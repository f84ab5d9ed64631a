/*
 * Checks that SingleInstanceLock, whose lock file lies under XDG_RUNTIME_DIR, allows one holder at
 * a time and frees the lock when destroyed. It also checks that the failure text names the path
 * when the folder is missing.
 */
#include "SingleInstanceLock.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

namespace vantrel {
namespace {

using Outcome = SingleInstanceLock::Outcome;

TEST(SingleInstanceLockTest, OneHolderAtATimeAndTheLockEndsWithItsHolder) {
  char pattern[] = "/tmp/vantrel-lock-test.XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  // The variable is copied now and restored at the end because setenv may overwrite the storage
  // that getenv returned.
  const char* saved = std::getenv("XDG_RUNTIME_DIR");
  const std::string savedText = saved ? saved : "";
  setenv("XDG_RUNTIME_DIR", pattern, 1);
  {
    std::optional<SingleInstanceLock> first(std::in_place);
    EXPECT_EQ(first->outcome(), Outcome::kAcquired);
    EXPECT_EQ(SingleInstanceLock().outcome(), Outcome::kHeldElsewhere);
    first.reset();
    EXPECT_EQ(SingleInstanceLock().outcome(), Outcome::kAcquired);
  }
  // A folder that is not there: the failure names it.
  setenv("XDG_RUNTIME_DIR", (std::string(pattern) + "/missing").c_str(), 1);
  const SingleInstanceLock failed;
  EXPECT_EQ(failed.outcome(), Outcome::kFailed);
  EXPECT_NE(failed.failure().find("/missing/vantrel.lock"), std::string::npos);

  if (saved) {
    setenv("XDG_RUNTIME_DIR", savedText.c_str(), 1);
  } else {
    unsetenv("XDG_RUNTIME_DIR");
  }
  std::filesystem::remove_all(pattern);
}

}  // namespace
}  // namespace vantrel
