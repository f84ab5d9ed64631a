/*
 * Drives FileReplacer against FakeFolder, an in-memory FileSteps whose steps can be delayed,
 * refused or made to fail halfway. Time moves forward only when the replacer calls Wait, so retry
 * limits can be checked exactly. The program can also be "killed" by throwing before any chosen
 * change to the folder, and Recover is then run on whatever is left. Every scenario must end with
 * the target holding the complete old text or the complete new text.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>

#include "config/FileReplacer.h"

namespace vantrel {
namespace {

using std::chrono::milliseconds;

// Target, replacement and backup share one folder; Rename and Replace in the fake simply move map
// entries between these names.
const std::wstring kTarget = L"C:\\clock\\zuvirozo.ini";
const std::wstring kReplacement = L"C:\\clock\\zuvirozo.ini.tmp";
const std::wstring kBackup = L"C:\\clock\\zuvirozo.ini.bak";

// Thrown where the program is killed.
struct Killed {};

// A folder in memory whose replace behaves as the system documents it, with
// failures injected by the test. Time passes only in Wait.
class FakeFolder final : public FileSteps {
 public:
  std::map<std::wstring, std::string> files;
  // Virtual time, advanced only by Wait; every failure window is compared with it.
  milliseconds now{0};
  // Every step is held up by another program until then.
  milliseconds busyUntil{0};
  // How the replace fails until then, leaving the names as the system does.
  FileOutcome replaceFailure = FileOutcome::Done;
  // Replace fails with replaceFailure while now is before this time, then succeeds.
  milliseconds replaceFailsUntil{0};
  // Renames of this file fail.
  std::wstring renameRefused;
  // The program is killed before this change of the folder, counted from 0.
  std::optional<int> killBefore;

  // Checks run in order: busy first, then missing files, then the timed outcome. A success moves
  // the target to the backup and then the replacement to the target. ReplacementNotMoved performs
  // only the first move, leaving no file at the target. Any other failure changes nothing.
  FileOutcome Replace(const std::wstring& target, const std::wstring& replacement,
                      const std::wstring& backup) override {
    if (now < busyUntil) return FileOutcome::Busy;
    if (!files.contains(target) || !files.contains(replacement)) return FileOutcome::Missing;
    const FileOutcome outcome = now < replaceFailsUntil ? replaceFailure : FileOutcome::Done;
    switch (outcome) {
      case FileOutcome::Done:
        Move(target, backup);
        Move(replacement, target);
        return outcome;
      case FileOutcome::ReplacementNotMoved:
        Move(target, backup);
        return outcome;
      default:
        return outcome;  // every name as it was
    }
  }
  FileOutcome Rename(const std::wstring& from, const std::wstring& to) override {
    if (now < busyUntil) return FileOutcome::Busy;
    if (!files.contains(from)) return FileOutcome::Missing;
    // A rename never overwrites an existing file; "*" refuses every rename, and any other value
    // refuses only renames of that one file.
    if (files.contains(to) || from == renameRefused || renameRefused == L"*") {
      return FileOutcome::Failed;
    }
    Move(from, to);
    return FileOutcome::Done;
  }
  FileOutcome Remove(const std::wstring& path) override {
    if (now < busyUntil) return FileOutcome::Busy;
    if (!files.contains(path)) return FileOutcome::Missing;
    // The kill point comes before the erase, so a kill leaves the file in place.
    Change();
    files.erase(path);
    return FileOutcome::Done;
  }
  bool Exists(const std::wstring& path) override { return files.contains(path); }
  void Wait(milliseconds pause) override { now += pause; }

 private:
  // Each move counts as exactly one change, and the kill happens before the copy, so a killed move
  // leaves both names as they were.
  void Move(const std::wstring& from, const std::wstring& to) {
    Change();
    files[to] = files.at(from);
    files.erase(from);
  }
  void Change() {
    // The post-increment counts changes from 0: with killBefore 0 the throw comes before the first
    // change, with 1 before the second, and so on.
    if (killBefore && changes_++ == *killBefore) throw Killed{};
  }
  int changes_ = 0;
};

// A failure lasting this long is meant to outlast all of the replacer's retries, so cases that use
// it end Unchanged.
constexpr milliseconds kForever{60'000};

// Each case starts from old text at the target and new text at the replacement. It checks the
// placement, the text at the target, that no backup is left, and that total waiting stayed within
// kPatience plus kPause.
TEST(FileReplacer, EveryDocumentedFailureEndsWithTheOldFileOrTheNewOne) {
  struct Case {
    const char* what;
    void (*prepare)(FakeFolder&);
    Placement placement;
    const char* target;
  };
  const Case cases[] = {
      {"a replace that works", [](FakeFolder&) {}, Placement::Replaced, "new"},
      {"the old file cannot be removed (1175)",
       [](FakeFolder& folder) {
         folder.replaceFailure = FileOutcome::ReplacedNotRemoved;
         folder.replaceFailsUntil = kForever;
       },
       Placement::Unchanged, "old"},
      {"the old file is removable after 200 ms (1175)",
       [](FakeFolder& folder) {
         folder.replaceFailure = FileOutcome::ReplacedNotRemoved;
         folder.replaceFailsUntil = milliseconds{200};
       },
       Placement::Replaced, "new"},
      {"the new file cannot be renamed (1176)",
       [](FakeFolder& folder) {
         folder.replaceFailure = FileOutcome::ReplacementNotRenamed;
         folder.replaceFailsUntil = kForever;
       },
       Placement::Unchanged, "old"},
      {"the new file cannot be moved once (1177)",
       [](FakeFolder& folder) {
         folder.replaceFailure = FileOutcome::ReplacementNotMoved;
         // Failing only until 1 ms makes the first replace stop halfway, with the old file already
         // moved to the backup. The replacer is then expected to finish by moving the new file
         // into place itself.
         folder.replaceFailsUntil = milliseconds{1};
       },
       Placement::Replaced, "new"},
      {"the new file cannot be moved at all, the old one can (1177)",
       [](FakeFolder& folder) {
         folder.replaceFailure = FileOutcome::ReplacementNotMoved;
         folder.replaceFailsUntil = milliseconds{1};
         // With the new file's rename refused, the old file must come back from the backup, ending
         // Unchanged.
         folder.renameRefused = kReplacement;
       },
       Placement::Unchanged, "old"},
      {"a sharing violation that clears after 200 ms",
       [](FakeFolder& folder) { folder.busyUntil = milliseconds{200}; }, Placement::Replaced,
       "new"},
      {"a sharing violation that never clears",
       [](FakeFolder& folder) { folder.busyUntil = kForever; }, Placement::Unchanged, "old"},
      {"no old file", [](FakeFolder& folder) { folder.files.erase(kTarget); }, Placement::Replaced,
       "new"},
      {"a backup left by an earlier save",
       [](FakeFolder& folder) { folder.files[kBackup] = "older"; }, Placement::Replaced, "new"},
  };
  for (const Case& test : cases) {
    // Each case gets a fresh folder, so no failure setting carries over to the next.
    FakeFolder folder;
    folder.files = {{kTarget, "old"}, {kReplacement, "new"}};
    test.prepare(folder);
    FileReplacer replacer(folder);
    EXPECT_EQ(replacer.PutInPlace(kReplacement, kTarget, kBackup), test.placement) << test.what;
    // std::map::operator[] inserts an empty string when the target is missing, so a lost target
    // fails this check rather than crashing.
    EXPECT_EQ(folder.files[kTarget], test.target) << test.what;
    EXPECT_FALSE(folder.files.contains(kBackup)) << test.what << ": the backup is left";
    EXPECT_LE(folder.now, FileReplacer::kPatience + FileReplacer::kPause)
        << test.what << ": waited too long";
  }
}

// A save that can put neither file back leaves both under names the next
// start knows, and the next start brings the old one back.
TEST(FileReplacer, AStrandedSaveIsRecoveredAtTheNextStart) {
  FakeFolder folder;
  folder.files = {{kTarget, "old"}, {kReplacement, "new"}};
  folder.replaceFailure = FileOutcome::ReplacementNotMoved;
  folder.replaceFailsUntil = kForever;
  // With every rename refused after the halfway failure, neither file can be moved back, so
  // Stranded leaves the old text at the backup and the new text at the replacement.
  folder.renameRefused = L"*";
  EXPECT_EQ(FileReplacer(folder).PutInPlace(kReplacement, kTarget, kBackup), Placement::Stranded);
  EXPECT_EQ(folder.files[kBackup], "old");
  EXPECT_EQ(folder.files[kReplacement], "new");

  // Once renames work again, Recover is expected to move the backup back to the target and leave
  // no backup behind.
  folder.renameRefused.clear();
  FileReplacer(folder).Recover(kTarget, kBackup);
  EXPECT_EQ(folder.files[kTarget], "old");
  EXPECT_FALSE(folder.files.contains(kBackup));
}

// Killed before any change of the folder, the program leaves a folder from
// which the next start reads the old settings or the new ones, complete.
TEST(FileReplacer, AKillBetweenTheStepsLosesNeitherFile) {
  // Kills the run before change 0, then before change 1, and so on, until a run finishes without
  // being killed. This visits every point between steps, with and without a first replace that
  // stops halfway. The backup left by an earlier save holds "older", so recovery must never bring
  // that text back.
  for (const bool halfwayFirst : {false, true}) {
    for (int kill = 0;; ++kill) {
      FakeFolder folder;
      folder.files = {{kTarget, "old"}, {kReplacement, "new"}, {kBackup, "older"}};
      if (halfwayFirst) {
        folder.replaceFailure = FileOutcome::ReplacementNotMoved;
        folder.replaceFailsUntil = milliseconds{1};
      }
      folder.killBefore = kill;
      bool killed = false;
      try {
        FileReplacer(folder).PutInPlace(kReplacement, kTarget, kBackup);
      } catch (const Killed&) {
        killed = true;
      }
      // The kill is switched off so that Recover itself runs to the end.
      folder.killBefore.reset();
      FileReplacer(folder).Recover(kTarget, kBackup);
      const std::string& found = folder.files[kTarget];
      EXPECT_TRUE(found == "old" || found == "new")
          << "killed before change " << kill << (halfwayFirst ? " of a halfway replace" : "")
          << ": " << found;
      // The first run that is not killed must have placed the new text, and it ends the loop for
      // this mode.
      if (!killed) {
        EXPECT_EQ(found, "new");
        break;
      }
    }
  }
}

}  // namespace
}  // namespace vantrel
