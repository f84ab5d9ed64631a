#pragma once

#include <string>
#include <string_view>

#include "config/FileSteps.h"
#include "framework/OwnedFile.h"

namespace vantrel {

// A new file at a path of its own, removed again unless it was moved into
// its place. A file left at that path by a program that was killed is removed
// first, so that such leftovers never pile up. Failures are reported as false,
// never thrown.
class TemporaryFile final {
 public:
  TemporaryFile(std::wstring path, FileSteps& steps);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // Whether the folder refused the new file as closed to this user.
  bool FolderClosed() const { return folderClosed_; }
  // Writes `content` as the whole file and makes sure it is on the disk.
  bool Write(std::string_view content);
  // Puts the file in place of `target`, keeping the old file's attributes and
  // security where the system may, the old file going under `backup` on the
  // way; or, where there is no old file, gives it the name `target`.
  bool Replace(const std::wstring& target, const std::wstring& backup);

 private:
  std::wstring path_;
  FileSteps& steps_;
  OwnedFile file_;
  // Whether the name is ours to remove.
  bool created_ = false;
  bool folderClosed_ = false;
};

}  // namespace vantrel
