#include "config/TemporaryFile.h"

#include <windows.h>

#include "config/FileReplacer.h"
#include "config/Win32FileSteps.h"

namespace vantrel {

TemporaryFile::TemporaryFile(std::wstring path, FileSteps& steps)
    : path_(std::move(path)), steps_(steps) {
  FileReplacer replacer(steps_);
  // Deleting a link deletes the link, never what it points to; and a new file
  // is made only where no name is left, so nothing is written through a link.
  replacer.Retried([&] { return steps_.Remove(path_); });
  DWORD error = ERROR_SUCCESS;
  replacer.Retried([&] {
    const HANDLE made = CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (made == INVALID_HANDLE_VALUE) {
      error = GetLastError();
      return Win32FileSteps::LastOutcome();
    }
    file_.Reset(made);
    return FileOutcome::Done;
  });
  created_ = static_cast<bool>(file_);
  folderClosed_ = !created_ && error == ERROR_ACCESS_DENIED;
}

TemporaryFile::~TemporaryFile() {
  file_.Reset();
  if (created_) FileReplacer(steps_).Retried([&] { return steps_.Remove(path_); });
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

bool TemporaryFile::Replace(const std::wstring& target, const std::wstring& backup) {
  if (!created_ || file_) return false;
  const Placement placement = FileReplacer(steps_).PutInPlace(path_, target, backup);
  // A stranded new file is kept: with the old one under the backup name, the
  // folder holds both, and the next start takes the old one back.
  if (placement != Placement::Unchanged) created_ = false;
  return placement == Placement::Replaced;
}

}  // namespace vantrel
