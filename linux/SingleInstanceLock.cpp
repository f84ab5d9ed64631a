#include "SingleInstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace vantrel {

std::string SingleInstanceLock::LockFolder(std::string& failure) {
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) return runtime;
  // Without a runtime folder a folder of our own in /tmp stands in; another
  // user could have made it first, so it is trusted only when it is ours,
  // a real folder and closed to others.
  const std::string folder = "/tmp/vantrel-" + std::to_string(getuid());
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    failure = folder + ": " + std::strerror(errno);
    return {};
  }
  struct stat info {};
  if (lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid() ||
      (info.st_mode & 077) != 0) {
    failure = folder + ": not a private folder of this user";
    return {};
  }
  return folder;
}

SingleInstanceLock::SingleInstanceLock() {
  const std::string folder = LockFolder(failure_);
  if (folder.empty()) return;
  const std::string path = folder + "/vantrel.lock";
  fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd_ < 0) {
    failure_ = path + ": " + std::strerror(errno);
    return;
  }
  if (flock(fd_, LOCK_EX | LOCK_NB) == 0) {
    outcome_ = Outcome::kAcquired;
  } else if (errno == EWOULDBLOCK) {
    outcome_ = Outcome::kHeldElsewhere;
  } else {
    failure_ = path + ": " + std::strerror(errno);
  }
}

SingleInstanceLock::~SingleInstanceLock() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace vantrel
