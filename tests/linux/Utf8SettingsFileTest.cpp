/*
 * Checks Utf8SettingsFile, a settings file on disk that LoadClockSettings and SaveClockSettings
 * read and write. Each fixture test gets a fresh folder from mkdtemp, with the file at
 * vantrel/zuvirozo.ini inside it. Put writes raw bytes there, Bytes reads them back, and
 * TemporaryLeft looks for the ".tmp" file beside it. The tests cover byte-exact saves, that an
 * unchanged save leaves the file alone, permissions, saves the file refuses and that leave it
 * untouched, and how DefaultPath is taken from XDG_CONFIG_HOME and HOME.
 */
#include "Utf8SettingsFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "config/ClockSettings.h"
#include "config/EIniFileException.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

class Utf8SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp rewrites the XXXXXX in place, so the pattern must be a writable array. On failure it
    // returns nullptr, and the assertion ends the setup.
    char pattern[] = "/tmp/vantrel-settings-test.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    path_ = folder_ + "/vantrel/zuvirozo.ini";
  }
  void TearDown() override {
    std::error_code ignored;
    // The owner is given full rights to the vantrel folder again so that remove_all can delete its
    // contents. The error_code overloads stop a missing folder from throwing during teardown.
    fs::permissions(folder_ + "/vantrel", fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(folder_, ignored);
  }

  void Put(const std::string& bytes) {
    fs::create_directories(fs::path(path_).parent_path());
    // Binary mode writes the bytes unchanged, "\r\n" included. Bytes reads the same way, so the
    // comparisons are exact.
    std::ofstream(path_, std::ios::binary) << bytes;
  }
  std::string Bytes() const {
    std::ifstream file(path_, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
  }
  bool TemporaryLeft() const { return fs::exists(path_ + ".tmp"); }

  std::string folder_;
  std::string path_;
};

TEST_F(Utf8SettingsFileTest, ASaveChangesOnlyTheClocksValuesAndKeepsEveryOtherByte) {
  const std::string foreign =
      "; written by hand\n"
      "[Other]\r\nLastPositX=999\r\n"
      "[system]\n"
      "  lastpositx = 5 \n"
      "DispFontName=ＭＳ ゴシック\n"
      "Unknown=\tkept\t\n"
      "DispFormat=1\n";
  Put(foreign);
  // Section and key names match whatever their case, and blanks around a value are dropped, so "
  // lastpositx = 5 " reads as 5. The [Other] section is ignored, and the missing colour falls back
  // to "clWhite".
  ClockSettings settings = LoadClockSettings(Utf8SettingsFile(path_));
  EXPECT_EQ(settings.posX, 5);
  EXPECT_EQ(settings.dispFontName, "ＭＳ ゴシック");
  EXPECT_EQ(settings.dispFormat, 1);
  EXPECT_EQ(settings.dispFontColor, "clWhite");

  settings.dispFontName = "Noto Sans CJK JP";
  Utf8SettingsFile file(path_);
  // The position passed here, 70 and -8, is what gets written, not settings.posX.
  SaveClockSettings(file, settings, 70, -8);
  // Only the value of an existing key changes, and the blanks around it, the comment, the "\r\n"
  // lines of [Other] and the unknown key all keep their bytes. The missing keys are added at the
  // end of the section, in the order that ClockSettingsTest shows for a new file.
  EXPECT_EQ(Bytes(),
            "; written by hand\n"
            "[Other]\r\nLastPositX=999\r\n"
            "[system]\n"
            "  lastpositx = 70 \n"
            "DispFontName=Noto Sans CJK JP\n"
            "Unknown=\tkept\t\n"
            "DispFormat=1\n"
            "LastPositY=-8\n"
            "DispFontSize=14\n"
            "DispFontColor=clWhite\n"
            "DispFontStyle=2\n");
  // The save goes through the ".tmp" file beside the target, and none is left behind once it
  // succeeds.
  EXPECT_FALSE(TemporaryLeft());
  const ClockSettings reread = LoadClockSettings(Utf8SettingsFile(path_));
  EXPECT_EQ(reread.dispFontName, "Noto Sans CJK JP");
  EXPECT_EQ(reread.posY, -8);
}

TEST_F(Utf8SettingsFileTest, AFirstSaveMakesTheFoldersAndASecondEqualSaveTouchesNothing) {
  Utf8SettingsFile first(path_);
  // SetUp made only the temporary root, so this save must create the vantrel folder itself.
  SaveClockSettings(first, ClockSettings{}, 3, 4);
  struct stat before {};
  ASSERT_EQ(stat(path_.c_str(), &before), 0);

  Utf8SettingsFile second(path_);
  SaveClockSettings(second, ClockSettings{}, 3, 4);
  struct stat after {};
  ASSERT_EQ(stat(path_.c_str(), &after), 0);
  // A replacement by rename would give a new inode, and a rewrite would give a new modification
  // time, so an identical save must do neither.
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
}

TEST_F(Utf8SettingsFileTest, AReplacedFileKeepsItsPermissions) {
  Put("[System]\nLastPositX=1\n");
  ASSERT_EQ(chmod(path_.c_str(), 0640), 0);
  Utf8SettingsFile file(path_);
  SaveClockSettings(file, ClockSettings{}, 2, 2);
  struct stat info {};
  ASSERT_EQ(stat(path_.c_str(), &info), 0);
  // Masking with 07777 drops the file-type bits and keeps the permission, setuid, setgid and
  // sticky bits.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// Each refused save leaves the file as it was, leaves no temporary file and
// reports the path.
TEST_F(Utf8SettingsFileTest, RefusedSavesLeaveTheFileAndSaySo) {
  const std::string original = "[System]\nLastPositX=1\n";
  struct Case {
    const char* name;
    void (*prepare)(const std::string& path);
  };
  const Case cases[] = {
      {"read-only file", [](const std::string& path) { chmod(path.c_str(), 0444); }},
      {"symbolic link",
       [](const std::string& path) {
         // The real file moves to ".target" and the path becomes a link to it. The save must
         // refuse it, and Bytes still reads the original through the link.
         fs::rename(path, path + ".target");
         fs::create_symlink(path + ".target", path);
       }},
      {"folder in the way of the temporary file",
       [](const std::string& path) { fs::create_directory(path + ".tmp"); }},
  };
  for (const Case& refusal : cases) {
    SCOPED_TRACE(refusal.name);
    // Each case starts from a fresh vantrel folder, so a link or ".tmp" folder left by the
    // previous case cannot carry over.
    fs::remove_all(fs::path(path_).parent_path());
    Put(original);
    refusal.prepare(path_);
    // In the third case the ".tmp" folder is there beforehand and must still be there afterwards.
    // In the others, no ".tmp" may appear.
    const bool temporaryBefore = fs::exists(path_ + ".tmp");
    Utf8SettingsFile file(path_);
    try {
      SaveClockSettings(file, ClockSettings{}, 50, 60);
      // ADD_FAILURE records the failure without ending the loop, so the checks of the file below
      // still run for this case.
      ADD_FAILURE() << "the save went through";
    } catch (const EIniFileException& error) {
      // The message is the full path followed by a fixed text.
      EXPECT_EQ(error.Message(), path_ + " に書き込めません");
    }
    EXPECT_EQ(Bytes(), original);
    EXPECT_EQ(fs::exists(path_ + ".tmp"), temporaryBefore);
  }
}

// Root reads every file, so the unreadable one here is a folder of that name.
TEST_F(Utf8SettingsFileTest, WhatCannotBeReadIsNeverReplaced) {
  // The settings path itself becomes a folder holding a file, so it cannot be read as settings
  // whoever runs the test.
  fs::create_directories(path_);
  std::ofstream(path_ + "/notes") << "the user's";
  Utf8SettingsFile file(path_);
  EXPECT_THROW(SaveClockSettings(file, ClockSettings{}, 5, 5), EIniFileException);
  EXPECT_TRUE(fs::is_regular_file(path_ + "/notes"));
  EXPECT_FALSE(TemporaryLeft());
}

// DefaultPath uses XDG_CONFIG_HOME only when it is absolute. A relative, empty or unset value
// falls back to HOME followed by "/.config".
TEST(Utf8SettingsFilePathTest, FollowsXdgConfigHomeWhenItIsAbsolute) {
  const struct {
    const char* configHome;  // nullptr: unset
    const char* expected;
  } cases[] = {
      {"/srv/cfg", "/srv/cfg/vantrel/zuvirozo.ini"},
      {"relative/cfg", "/home/u/.config/vantrel/zuvirozo.ini"},
      {"", "/home/u/.config/vantrel/zuvirozo.ini"},
      {nullptr, "/home/u/.config/vantrel/zuvirozo.ini"},
  };
  const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  const char* savedConfig = std::getenv("XDG_CONFIG_HOME");
  // The value is copied because the setenv and unsetenv calls below can invalidate the pointer
  // that getenv returned.
  const std::string savedConfigText = savedConfig ? savedConfig : "";
  setenv("HOME", "/home/u", 1);
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.configHome ? entry.configHome : "(unset)");
    if (entry.configHome) {
      setenv("XDG_CONFIG_HOME", entry.configHome, 1);
    } else {
      unsetenv("XDG_CONFIG_HOME");
    }
    EXPECT_EQ(Utf8SettingsFile::DefaultPath(), entry.expected);
  }
  setenv("HOME", savedHome.c_str(), 1);
  if (savedConfig) {
    setenv("XDG_CONFIG_HOME", savedConfigText.c_str(), 1);
  } else {
    unsetenv("XDG_CONFIG_HOME");
  }
}

}  // namespace
}  // namespace vantrel
