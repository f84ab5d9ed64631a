#pragma once

#include <chrono>
#include <string>

#include "config/FileOutcome.h"

namespace vantrel {

// The steps on files that putting a new settings file in place is made of.
// Paths are full and in one folder. Tests stand in a folder of their own.
class FileSteps {
 public:
  virtual ~FileSteps() = default;
  // Gives `replacement` the name `target`, the old file going under `backup`
  // on the way, as the system's replace does.
  virtual FileOutcome Replace(const std::wstring& target, const std::wstring& replacement,
                              const std::wstring& backup) = 0;
  // Renames a file to a name that no file has; a taken name is never replaced.
  virtual FileOutcome Rename(const std::wstring& from, const std::wstring& to) = 0;
  virtual FileOutcome Remove(const std::wstring& path) = 0;
  virtual bool Exists(const std::wstring& path) = 0;
  virtual void Wait(std::chrono::milliseconds pause) = 0;
};

}  // namespace vantrel
