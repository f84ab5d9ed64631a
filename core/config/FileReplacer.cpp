#include "config/FileReplacer.h"

namespace vantrel {
namespace {

// Every outcome that left the names as they were and may clear by itself.
bool WorthAnotherTry(FileOutcome outcome) {
  return outcome == FileOutcome::Busy || outcome == FileOutcome::ReplacedNotRemoved ||
         outcome == FileOutcome::ReplacementNotRenamed;
}

}  // namespace

FileOutcome FileReplacer::Retried(const std::function<FileOutcome()>& step) {
  std::chrono::milliseconds waited{0};
  for (;;) {
    const FileOutcome outcome = step();
    if (!WorthAnotherTry(outcome) || waited >= kPatience) return outcome;
    steps_.Wait(kPause);
    waited += kPause;
  }
}

void FileReplacer::Recover(const std::wstring& target, const std::wstring& backup) {
  if (steps_.Exists(target) || !steps_.Exists(backup)) return;
  Retried([&] { return steps_.Rename(backup, target); });
}

Placement FileReplacer::PutInPlace(const std::wstring& replacement, const std::wstring& target,
                                   const std::wstring& backup) {
  Recover(target, backup);
  const auto removeBackup = [&] { Retried([&] { return steps_.Remove(backup); }); };
  const auto rename = [&](const std::wstring& from) {
    return Retried([&] { return steps_.Rename(from, target); }) == FileOutcome::Done;
  };
  if (!steps_.Exists(target))
    return rename(replacement) ? Placement::Replaced : Placement::Unchanged;

  // A backup left by an earlier save that could not remove it.
  if (steps_.Exists(backup)) removeBackup();
  if (Retried([&] { return steps_.Replace(target, replacement, backup); }) == FileOutcome::Done) {
    removeBackup();
    return Placement::Replaced;
  }
  // Whatever the failure, only the names on the disk tell what is left to do.
  if (steps_.Exists(target)) return Placement::Unchanged;
  if (rename(replacement)) {
    removeBackup();
    return Placement::Replaced;
  }
  return rename(backup) ? Placement::Unchanged : Placement::Stranded;
}

}  // namespace vantrel
