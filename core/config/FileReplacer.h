#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "config/FileSteps.h"

namespace vantrel {

// Where a new file ended up.
enum class Placement {
  Replaced,   // under the target's name, the old file gone
  Unchanged,  // the old file under the target's name as before
  // Neither could be put back under the target's name: the old file is under
  // the backup name, the new one under its own, and Recover brings the old
  // one back.
  Stranded,
};

// Puts a new file in place of an old one so that the folder always holds one
// of them, complete, under one of the names it knows, whatever fails or
// however the program ends on the way. Steps that another program holds up
// are tried again for about a second.
class FileReplacer final {
 public:
  static constexpr std::chrono::milliseconds kPatience{1000};
  static constexpr std::chrono::milliseconds kPause{50};

  explicit FileReplacer(FileSteps& steps) : steps_(steps) {}

  // `step` until it ends in something other than a hold-up, or patience runs out.
  FileOutcome Retried(const std::function<FileOutcome()>& step);
  // Brings back the old file that a save ended halfway left under `backup`.
  void Recover(const std::wstring& target, const std::wstring& backup);
  // Puts the complete file `replacement` under the name `target`, with or
  // without a file there before.
  Placement PutInPlace(const std::wstring& replacement, const std::wstring& target,
                       const std::wstring& backup);

 private:
  FileSteps& steps_;
};

}  // namespace vantrel
