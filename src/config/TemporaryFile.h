#pragma once

#include <string>
#include <string_view>

#include "framework/OwnedFile.h"

namespace vantrel {

// A new file at a path of its own, removed again unless it was moved into
// its place. A file left at that path by a program that was killed is removed
// first, so that such leftovers never pile up. Failures are reported as false,
// never thrown.
class TemporaryFile final {
 public:
  explicit TemporaryFile(std::wstring path);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // Writes `content` as the whole file and makes sure it is on the disk.
  bool Write(std::string_view content);
  // Puts the file in place of `target`, keeping the old file's attributes and
  // security; or, where there is no old file, gives it the name `target`.
  bool Replace(const std::wstring& target, bool targetExists);

 private:
  std::wstring path_;
  OwnedFile file_;
  // Whether the name is ours to remove.
  bool created_ = false;
};

}  // namespace vantrel
