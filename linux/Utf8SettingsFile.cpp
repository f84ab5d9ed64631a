#include "Utf8SettingsFile.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "config/EIniFileException.h"
#include "framework/Utf8.h"
#include "texts/UiTexts.h"

namespace vantrel {
namespace {

// UTF-8 has no lead bytes in the code-page sense: names compare and values
// come out byte for byte.
bool NoLeadByte(unsigned char) { return false; }

// Closes a descriptor when it goes out of scope.
class Descriptor final {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now, so that a failing close (a deferred write error) is seen.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return close(fd) == 0;
  }

 private:
  int fd_;
};

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes the folder and any missing parent, private to the user as XDG asks.
bool MakeFolders(const std::string& folder) {
  struct stat info {};
  if (stat(folder.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
  if (folder != FolderOf(folder) && !MakeFolders(FolderOf(folder))) return false;
  return mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

// The whole file, empty when there is none; nothing when it could not be read.
std::optional<std::string> ReadWhole(const std::string& path) {
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.valid()) return errno == ENOENT ? std::optional<std::string>("") : std::nullopt;
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t got = read(file.get(), buffer, sizeof buffer);
    if (got == 0) return bytes;
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
}

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t done = write(fd, bytes.data() + written, bytes.size() - written);
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) return false;
    written += static_cast<std::size_t>(done);
  }
  return true;
}

// Puts `bytes` in place of the file at `path` in one step; an old file's
// permissions `keptMode` stay (none: -1).
bool ReplaceAtomically(const std::string& path, const std::string& bytes, int keptMode) {
  const std::string folder = FolderOf(path);
  if (!MakeFolders(folder)) return false;
  const std::string temporary = path + ".tmp";
  Descriptor file(
      open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666));
  if (!file.valid()) return false;
  const bool written = (keptMode < 0 || fchmod(file.get(), static_cast<mode_t>(keptMode)) == 0) &&
                       WriteAll(file.get(), bytes) && fsync(file.get()) == 0;
  if (!file.Close() || !written || rename(temporary.c_str(), path.c_str()) != 0) {
    unlink(temporary.c_str());
    return false;
  }
  // The rename itself reaches the disk with the folder.
  const Descriptor directory(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return directory.valid() && fsync(directory.get()) == 0;
}

}  // namespace

Utf8SettingsFile::Utf8SettingsFile(std::string path)
    : path_(std::move(path)),
      onDisk_(ReadWhole(path_)),
      document_(onDisk_.value_or(""), NoLeadByte) {}

std::string Utf8SettingsFile::DefaultPath() {
  std::string base;
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && config[0] == '/') {
    base = config;
  } else {
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
      const passwd* user = getpwuid(getuid());
      home = user ? user->pw_dir : "/";
    }
    base = std::string(home) + "/.config";
  }
  return base + "/vantrel/zuvirozo.ini";
}

std::string Utf8SettingsFile::ReadString(const std::string& section, const std::string& key,
                                         const std::string& defaultValue) const {
  const std::optional<std::string> value = document_.Value(section, key);
  return value ? WellFormedUtf8(*value) : defaultValue;
}

void Utf8SettingsFile::WriteString(const std::string& section, const std::string& key,
                                   const std::string& value) {
  document_.SetValue(section, key, value);
}

void Utf8SettingsFile::Refuse() const {
  throw EIniFileException(path_ + VANTREL_TEXT_CANNOT_WRITE);
}

void Utf8SettingsFile::UpdateFile() {
  struct stat info {};
  const bool present = lstat(path_.c_str(), &info) == 0;
  // A link is refused so that a save never lands somewhere the user did not
  // see; a read-only file because the user made it so; an unreadable one
  // because its lines would be lost.
  if (present && (S_ISLNK(info.st_mode) || (info.st_mode & S_IWUSR) == 0 ||
                  access(path_.c_str(), W_OK) != 0)) {
    Refuse();
  }
  if (!onDisk_) Refuse();
  if (document_.Bytes() == *onDisk_) return;
  const int keptMode = present ? static_cast<int>(info.st_mode & 07777) : -1;
  if (!ReplaceAtomically(path_, document_.Bytes(), keptMode)) Refuse();
  onDisk_ = document_.Bytes();
}

}  // namespace vantrel
