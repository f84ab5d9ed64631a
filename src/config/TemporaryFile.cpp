#include "config/TemporaryFile.h"

#include <windows.h>

#include "framework/SystemFunction.h"

namespace vantrel {

TemporaryFile::TemporaryFile(std::wstring path) : path_(std::move(path)) {
  // Deleting a link deletes the link, never what it points to; and a new file
  // is made only where no name is left, so nothing is written through a link.
  DeleteFileW(path_.c_str());
  const HANDLE made = CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  created_ = made != INVALID_HANDLE_VALUE;
  if (created_) file_.Reset(made);
}

TemporaryFile::~TemporaryFile() {
  file_.Reset();
  if (created_) DeleteFileW(path_.c_str());
}

bool TemporaryFile::Write(std::string_view content) {
  if (!file_) return false;
  DWORD written = 0;
  const bool wholeAndFlushed = WriteFile(file_.Get(), content.data(),
                                         static_cast<DWORD>(content.size()), &written, nullptr) &&
                               written == content.size() && FlushFileBuffers(file_.Get());
  file_.Reset();  // closed before it is moved
  return wholeAndFlushed;
}

bool TemporaryFile::Replace(const std::wstring& target, bool targetExists) {
  if (!created_ || file_) return false;
  // Wine's ReplaceFileW moves the old file away before the new one comes in,
  // so that for a moment there is none; its rename replaces in one step.
  static const bool wine =
      SystemFunction<const char*()>(L"ntdll.dll", "wine_get_version") != nullptr;
  const bool replaced =
      targetExists && !wine
          ? ReplaceFileW(target.c_str(), path_.c_str(), nullptr, 0, nullptr, nullptr)
          : MoveFileExW(path_.c_str(), target.c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (replaced) created_ = false;
  return replaced;
}

}  // namespace vantrel
