#include "config/TemporaryFile.h"

#include <windows.h>

#include "framework/OwnedFile.h"

namespace vantrel {

TemporaryFile::TemporaryFile(const std::wstring& folder) {
  wchar_t name[MAX_PATH];
  if (GetTempFileNameW(folder.c_str(), L"zuv", 0, name)) path_ = name;
}

TemporaryFile::~TemporaryFile() {
  if (!path_.empty()) DeleteFileW(path_.c_str());
}

bool TemporaryFile::Write(std::string_view content) const {
  if (path_.empty()) return false;
  const HANDLE opened = CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (opened == INVALID_HANDLE_VALUE) return false;
  const OwnedFile file(opened);
  DWORD written = 0;
  return WriteFile(file.Get(), content.data(), static_cast<DWORD>(content.size()), &written,
                   nullptr) &&
         written == content.size() && FlushFileBuffers(file.Get());
}

bool TemporaryFile::Replace(const std::wstring& target, bool targetExists) {
  if (path_.empty()) return false;
  const bool replaced =
      targetExists
          ? ReplaceFileW(target.c_str(), path_.c_str(), nullptr, 0, nullptr, nullptr)
          : MoveFileExW(path_.c_str(), target.c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (replaced) path_.clear();
  return replaced;
}

}  // namespace vantrel
