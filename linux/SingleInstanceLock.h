#pragma once

#include <string>

namespace vantrel {

// The guard that keeps one clock per user: an exclusive flock(2) on a file in
// $XDG_RUNTIME_DIR, held for the life of this object. The kernel drops it
// when the process ends in any way, so a killed clock never leaves it behind.
class SingleInstanceLock final {
 public:
  enum class Outcome { kAcquired, kHeldElsewhere, kFailed };

  SingleInstanceLock();
  ~SingleInstanceLock();
  SingleInstanceLock(const SingleInstanceLock&) = delete;
  SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

  Outcome outcome() const { return outcome_; }
  // Why the lock could not be taken, when outcome() is kFailed.
  const std::string& failure() const { return failure_; }

  // The folder of the lock: $XDG_RUNTIME_DIR, or without it /tmp/vantrel-UID,
  // made with mode 700 and used only while it is the user's own folder that
  // nobody else may enter.
  static std::string LockFolder(std::string& failure);

 private:
  int fd_ = -1;
  Outcome outcome_ = Outcome::kFailed;
  std::string failure_;
};

}  // namespace vantrel
