#pragma once

namespace vantrel {

// How a step on a file ended, in the terms the saving of settings needs.
enum class FileOutcome {
  Done,
  Missing,
  // Another program holds the file for now: a scanner, an indexer or a
  // sync client that looks at a file just written.
  Busy,
  // The replace left every name as it was: the old file could not be
  // removed, or the new one could not be renamed.
  ReplacedNotRemoved,
  ReplacementNotRenamed,
  // The replace got halfway: the old file went under the backup name, and
  // the new one still has its own.
  ReplacementNotMoved,
  Failed,
};

}  // namespace vantrel
