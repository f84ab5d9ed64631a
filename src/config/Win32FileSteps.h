#pragma once

#include "config/FileSteps.h"

namespace vantrel {

// The steps on files as the system takes them.
class Win32FileSteps final : public FileSteps {
 public:
  static Win32FileSteps& Instance();

  FileOutcome Replace(const std::wstring& target, const std::wstring& replacement,
                      const std::wstring& backup) override;
  FileOutcome Rename(const std::wstring& from, const std::wstring& to) override;
  FileOutcome Remove(const std::wstring& path) override;
  bool Exists(const std::wstring& path) override;
  void Wait(std::chrono::milliseconds pause) override;

  // The outcome that the last error of a failed call stands for.
  static FileOutcome LastOutcome();
};

}  // namespace vantrel
