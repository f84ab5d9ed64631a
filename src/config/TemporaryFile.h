#pragma once

#include <string>
#include <string_view>

namespace vantrel {

// A new file of a unique name in a folder, removed again unless it was moved
// into its place. Every failure is reported as false, never thrown.
class TemporaryFile final {
 public:
  explicit TemporaryFile(const std::wstring& folder);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // Writes `content` and makes sure it is on the disk.
  bool Write(std::string_view content) const;
  // Puts the file in place of `target`, keeping the old file's attributes and
  // security; or, where there is no old file, gives it the name `target`.
  bool Replace(const std::wstring& target, bool targetExists);

 private:
  std::wstring path_;
};

}  // namespace vantrel
