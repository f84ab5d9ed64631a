#include "config/Win32FileSteps.h"

#include <windows.h>

#include "config/RunsUnderWine.h"

namespace vantrel {

Win32FileSteps& Win32FileSteps::Instance() {
  static Win32FileSteps steps;
  return steps;
}

FileOutcome Win32FileSteps::LastOutcome() {
  switch (GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return FileOutcome::Missing;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_ACCESS_DENIED:
      return FileOutcome::Busy;
    case ERROR_UNABLE_TO_REMOVE_REPLACED:
      return FileOutcome::ReplacedNotRemoved;
    case ERROR_UNABLE_TO_MOVE_REPLACEMENT:
      return FileOutcome::ReplacementNotRenamed;
    case ERROR_UNABLE_TO_MOVE_REPLACEMENT_2:
      return FileOutcome::ReplacementNotMoved;
    default:
      return FileOutcome::Failed;
  }
}

FileOutcome Win32FileSteps::Replace(const std::wstring& target, const std::wstring& replacement,
                                    const std::wstring& backup) {
  // Wine's replace moves the old file away before the new one comes in, so
  // that for a moment there is none; its rename replaces in one step.
  if (RunsUnderWine()) {
    return MoveFileExW(replacement.c_str(), target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
               ? FileOutcome::Done
               : LastOutcome();
  }
  // The old file's attributes and security are carried over where the user
  // may; a share that does not let them still takes the new file. Systems
  // before Vista know only the first flag.
  constexpr DWORD kIgnoreAclErrors = 0x4;
  const auto replace = [&](DWORD flags) {
    return ReplaceFileW(target.c_str(), replacement.c_str(), backup.c_str(), flags, nullptr,
                        nullptr) != FALSE;
  };
  const bool replaced =
      replace(REPLACEFILE_IGNORE_MERGE_ERRORS | kIgnoreAclErrors) ||
      (GetLastError() == ERROR_INVALID_PARAMETER && replace(REPLACEFILE_IGNORE_MERGE_ERRORS));
  return replaced ? FileOutcome::Done : LastOutcome();
}

FileOutcome Win32FileSteps::Rename(const std::wstring& from, const std::wstring& to) {
  return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH) ? FileOutcome::Done
                                                                       : LastOutcome();
}

FileOutcome Win32FileSteps::Remove(const std::wstring& path) {
  return DeleteFileW(path.c_str()) ? FileOutcome::Done : LastOutcome();
}

bool Win32FileSteps::Exists(const std::wstring& path) {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES ||
         LastOutcome() != FileOutcome::Missing;
}

void Win32FileSteps::Wait(std::chrono::milliseconds pause) {
  Sleep(static_cast<DWORD>(pause.count()));
}

}  // namespace vantrel
