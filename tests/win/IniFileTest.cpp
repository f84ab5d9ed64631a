/*
 * Tests the settings-file reader and writer against real files, each test using its own file that
 * SetUp and TearDown build and remove. Tests put raw bytes in with Write and compare raw bytes
 * with Read, so line ends, byte-order marks and code-page bytes are checked exactly. The cases
 * cover missing files, parsing, limits, in-place writes, text encodings, saves that are refused or
 * change nothing, leftovers of earlier saves, noticing changes, and another program reading at the
 * same time. FailingSteps is passed to a TIniFile in place of the real file steps to fail a
 * replace on cue. Its Wait only adds up time, so the retries run instantly and their total can be
 * checked.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

#include "config/EIniFileException.h"
#include "config/SettingsPath.h"
#include "config/IsLinkedFile.h"
#include "config/TIniFile.h"
#include "config/Win32FileSteps.h"
#include "framework/UnicodeText.h"

namespace vantrel {
namespace {

// A settings file of its own in the test's folder, removed afterwards.
class IniFileTest : public ::testing::Test {
 protected:
  // The path is the current folder plus the test's name, so no two tests share a file. Deleting
  // first clears a file left by an earlier run, so each test starts with none.
  void SetUp() override {
    char folder[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, folder);
    path_ = std::string(folder) + "\\" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".ini";
    DeleteFileA(path_.c_str());
  }
  // Attributes are reset first because DeleteFileA fails on a read-only file, which some cases
  // leave behind.
  void TearDown() override {
    SetFileAttributesA(path_.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(path_.c_str());
  }
  // Binary mode writes "\r\n" exactly as given; text mode would add a second carriage return
  // before each line feed.
  void Write(const std::string& content) { std::ofstream(path_, std::ios::binary) << content; }
  std::string Read() const { return Contents(path_); }
  // Reads the whole file byte for byte, in binary mode for the same reason as Write.
  static std::string Contents(const std::string& path) {
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
  }

  std::string path_;
};

// The reader is destroyed inside the block, so a file created on destruction would also fail the
// check below.
TEST_F(IniFileTest, MissingFileGivesDefaultsAndCreatesNothing) {
  {
    const TIniFile ini(ToWide(path_));
    EXPECT_EQ(ini.ReadString("System", "DispFontName", "Terminal"), "Terminal");
    EXPECT_EQ(ini.ReadInteger("System", "DispFontSize", 14), 14);
  }
  EXPECT_EQ(GetFileAttributesA(path_.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(IniFileTest, ReadsNamesInAnyCaseAndTrimsBlanksAndQuotes) {
  // Names match in any case, and two headers differing only in case are one section. Blanks around
  // names and values and one pair of double or single quotes are trimmed. "12px" is not an
  // integer, and "Empty=" is a present, empty value.
  Write(
      "[system]\r\n"
      "dispfontsize =  16  \r\n"
      "DispFontName=\"Courier New\"\r\n"
      "DispFontColor='clRed'\r\n"
      "LastPositX=-300\r\n"
      "LastPositY=12px\r\n"
      "Empty=\r\n"
      "[System]\r\n"
      "DispFormat=5\r\n");
  const TIniFile ini(ToWide(path_));
  EXPECT_EQ(ini.ReadInteger("System", "DispFontSize", 14), 16);
  EXPECT_EQ(ini.ReadString("System", "DispFontName", ""), "Courier New");
  EXPECT_EQ(ini.ReadString("System", "DispFontColor", ""), "clRed");
  EXPECT_EQ(ini.ReadInteger("System", "LastPositX", 0), -300);
  EXPECT_EQ(ini.ReadInteger("System", "LastPositY", 7), 7);  // not an integer: the default
  EXPECT_EQ(ini.ReadString("System", "Empty", "x"), "");     // present but empty stays empty
  EXPECT_EQ(ini.ReadInteger("System", "Empty", 3), 3);
}

TEST_F(IniFileTest, CutsLongValuesAt2047Bytes) {
  // A 3000-byte value must come back as its first 2047 bytes.
  Write("[System]\r\nDispFontName=" + std::string(3000, 'a') + "\r\n");
  const TIniFile ini(ToWide(path_));
  EXPECT_EQ(ini.ReadString("System", "DispFontName", "").size(), 2047u);
}

TEST_F(IniFileTest, WritesInPlaceAndKeepsWhatItDoesNotKnow) {
  // A comment, an unknown section and an unknown key must all survive a save. The changed key is
  // replaced where it stands, and the new key goes right after the last line of its section.
  Write(
      "; my notes\r\n"
      "[Other]\r\n"
      "Keep=1\r\n"
      "[System]\r\n"
      "Mine=yes\r\n"
      "DispFontSize=9\r\n");
  {
    TIniFile ini(ToWide(path_));
    ini.WriteInteger("System", "DispFontSize", 20);
    ini.WriteString("System", "DispFontColor", "clRed");
    ini.UpdateFile();
  }
  const std::string content = Read();
  EXPECT_NE(content.find("; my notes"), std::string::npos) << content;
  EXPECT_NE(content.find("[Other]\r\nKeep=1"), std::string::npos) << content;
  EXPECT_NE(content.find("Mine=yes\r\nDispFontSize=20\r\nDispFontColor=clRed"), std::string::npos)
      << content;
}

TEST_F(IniFileTest, KeepsAFaceNameInTheFilesCodePage) {
  // The expected bytes are the name in code page 932 with no byte-order mark, so this test only
  // holds where that is the ANSI code page.
  ASSERT_EQ(GetACP(), 932u) << "the file is written in Shift-JIS";
  const std::string face = "ＭＳ Ｐゴシック";
  {
    TIniFile ini(ToWide(path_));
    ini.WriteString("System", "DispFontName", face);
    ini.UpdateFile();
  }
  // The file must hold the name converted to code page 932 and nothing else, and reading it back
  // must give the text that was written.
  EXPECT_EQ(Read(), "[System]\r\nDispFontName=" + FromWide(ToWide(face), 932) + "\r\n");
  const TIniFile ini(ToWide(path_));
  EXPECT_EQ(ini.ReadString("System", "DispFontName", ""), face);
}

// A name that code page 932 cannot hold, or holds only as a look-alike, is
// never written there: the file keeps what it had. A UTF-8 file holds any.
TEST_F(IniFileTest, WritesNoTextThatWouldReadBackAsAnother) {
  // The value already in the file, in code page 932 bytes; each face below must not overwrite it.
  const std::string kept = FromWide(L"ＭＳ ゴシック", 932);
  for (const std::string& face :
       {std::string("한글"), std::string("Ｍ🕐"), std::string("Arial\xC2\xA0")}) {
    SCOPED_TRACE(face);
    // In a file without a byte-order mark, the name is silently not written but the size still is,
    // so the save as a whole goes ahead.
    Write("[System]\r\nDispFontName=" + kept + "\r\n");
    {
      TIniFile ini(ToWide(path_));
      ini.WriteString("System", "DispFontName", face);
      ini.WriteInteger("System", "DispFontSize", 20);
      ini.UpdateFile();
    }
    EXPECT_EQ(Read(), "[System]\r\nDispFontName=" + kept + "\r\nDispFontSize=20\r\n");

    // With the UTF-8 byte-order mark, the same names are written verbatim and the mark is kept.
    Write("\xEF\xBB\xBF[System]\r\nDispFontName=x\r\n");
    {
      TIniFile ini(ToWide(path_));
      ini.WriteString("System", "DispFontName", face);
      ini.UpdateFile();
    }
    EXPECT_EQ(Read(), "\xEF\xBB\xBF[System]\r\nDispFontName=" + face + "\r\n");
    EXPECT_EQ(TIniFile(ToWide(path_)).ReadString("System", "DispFontName", ""), face);
  }
}

// Each case makes the save fail a different way. The save must throw EIniFileException with the
// path in its message, leave no new file, and, once undone, leave the original bytes untouched.
TEST_F(IniFileTest, RefusedSavesLeaveTheFileAsItWas) {
  const std::string original = "; mine\r\n[System]\r\nDispFontSize=9\r\n";
  const std::string temporary = path_ + ".tmp";
  struct Case {
    const char* what;
    void (*prepare)(const std::string& path, const std::string& temporary);
    void (*undo)(const std::string& path, const std::string& temporary);
  };
  // Static so the capture-less lambdas, which must convert to function pointers, can reach the
  // handle.
  static HANDLE held = nullptr;
  const Case cases[] = {
      {"a read-only file",
       [](const std::string& path, const std::string&) {
         SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY);
       },
       [](const std::string& path, const std::string&) {
         SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
       }},
      {"a file another program holds without sharing",
       [](const std::string& path, const std::string&) {
         // Share mode 0 lets nothing else open the file while this handle is open.
         held = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
       },
       [](const std::string&, const std::string&) { CloseHandle(held); }},
      {"a folder where the new file would go",
       [](const std::string&, const std::string& temporary) {
         // A folder with the temporary file's name keeps the save from creating that file beside
         // the settings.
         CreateDirectoryA(temporary.c_str(), nullptr);
       },
       [](const std::string&, const std::string& temporary) {
         RemoveDirectoryA(temporary.c_str());
       }},
  };
  for (const Case& test : cases) {
    Write(original);
    test.prepare(path_, temporary);
    try {
      TIniFile ini(ToWide(path_));
      ini.WriteInteger("System", "DispFontSize", 20);
      ini.UpdateFile();
      ADD_FAILURE() << test.what << ": the save was not refused";
    } catch (const EIniFileException& error) {
      EXPECT_EQ(error.Message(), path_ + " に書き込めません") << test.what;
    }
    // In the folder case the temporary path exists as the folder made by prepare, so only a
    // missing path or that folder counts as clean.
    const bool temporaryIsAFolder =
        (GetFileAttributesA(temporary.c_str()) & FILE_ATTRIBUTE_DIRECTORY) != 0;
    EXPECT_TRUE(GetFileAttributesA(temporary.c_str()) == INVALID_FILE_ATTRIBUTES ||
                temporaryIsAFolder)
        << test.what << ": a new file was left behind";
    // Undo comes before Read because a held or read-only file could not be compared or removed
    // otherwise.
    test.undo(path_, temporary);
    EXPECT_EQ(Read(), original) << test.what;
  }
}

TEST_F(IniFileTest, ASaveThatChangesNothingWritesNothing) {
  Write("[System]\r\nDispFontSize=9\r\n");
  const HANDLE file = CreateFileA(path_.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
  // A fixed write time set through a handle that may only change attributes; it stays the same
  // only if the save never touches the file.
  const FILETIME longAgo{0x12345678, 0x01C00000};
  SetFileTime(file, nullptr, nullptr, &longAgo);
  CloseHandle(file);
  {
    TIniFile ini(ToWide(path_));
    ini.WriteInteger("System", "DispFontSize", 9);
    ini.UpdateFile();
  }
  WIN32_FILE_ATTRIBUTE_DATA data{};
  GetFileAttributesExA(path_.c_str(), GetFileExInfoStandard, &data);
  EXPECT_EQ(CompareFileTime(&data.ftLastWriteTime, &longAgo), 0);
}

// A click writes every setting as it stands: on a file that the user froze,
// or that another program holds for now after the clock read it, that is no
// reason for an error.
TEST_F(IniFileTest, ASaveThatChangesNothingIsNeverRefused) {
  // Each file is read before it is frozen or held, as the clock would have read it. A save of the
  // same size, 9, must then pass, and a save of 20 must throw.
  const std::string content = "[System]\r\nDispFontSize=9\r\n";
  struct Case {
    const char* what;
    HANDLE (*prepare)(const std::string& path);
  };
  const Case cases[] = {
      {"a read-only file",
       [](const std::string& path) {
         SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY);
         return HANDLE{nullptr};
       }},
      {"a file another program holds without sharing",
       [](const std::string& path) {
         return CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
       }},
  };
  for (const Case& test : cases) {
    Write(content);
    EXPECT_EQ(TIniFile(ToWide(path_)).ReadInteger("System", "DispFontSize", 0), 9);
    const HANDLE held = test.prepare(path_);
    for (const int size : {9, 20}) {
      try {
        TIniFile ini(ToWide(path_));
        ini.WriteInteger("System", "DispFontSize", size);
        ini.UpdateFile();
        // Reached only without an exception, which is right only for the unchanged value.
        EXPECT_EQ(size, 9) << test.what << ": a change was not refused";
      } catch (const EIniFileException&) {
        EXPECT_EQ(size, 20) << test.what << ": a save that changes nothing was refused";
      }
    }
    // The hold is released and read-only cleared so that Read and TearDown can open and delete the
    // file.
    if (held) CloseHandle(held);
    SetFileAttributesA(path_.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(Read(), content) << test.what;
  }
}

TEST_F(IniFileTest, ALeftoverOfAKilledSaveIsReplaced) {
  // A half-written ".tmp" from an earlier save must neither block this save nor be left behind.
  Write("[System]\r\nDispFontSize=9\r\n");
  std::ofstream(path_ + ".tmp", std::ios::binary) << "half a file";
  {
    TIniFile ini(ToWide(path_));
    ini.WriteInteger("System", "DispFontSize", 20);
    ini.UpdateFile();
  }
  EXPECT_EQ(Read(), "[System]\r\nDispFontSize=20\r\n");
  EXPECT_EQ(GetFileAttributesA((path_ + ".tmp").c_str()), INVALID_FILE_ATTRIBUTES);
}

// A file nobody changed since the last read or write is not read again: its
// size, time and identity tell.
TEST_F(IniFileTest, AFileIsReadAgainOnlyWhenItChanged) {
  // Two fixed times that differ only in their high part.
  const FILETIME earlier{0x12345678, 0x01C00000};
  const FILETIME later{0x12345678, 0x01D00000};
  // Changes only the last-write time, through a handle opened just for attributes.
  const auto setTime = [](const std::string& path, const FILETIME& time) {
    const HANDLE file = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
    SetFileTime(file, nullptr, nullptr, &time);
    CloseHandle(file);
  };
  struct Case {
    const char* what;
    const FILETIME& time;
    bool anotherFile;
    int read;
  };
  // Both contents are 26 bytes, so the size never changes. Only a new time or a new file identity
  // makes the second read see 7; otherwise the stale 9 shows the file was not read again.
  const Case cases[] = {
      {"rewritten with the same size and time", earlier, false, 9},
      {"rewritten with the same size, at another time", later, false, 7},
      {"replaced by another file of the same size and time", earlier, true, 7},
  };
  for (const Case& test : cases) {
    Write("[System]\r\nDispFontSize=9\r\n");
    setTime(path_, earlier);
    EXPECT_EQ(TIniFile(ToWide(path_)).ReadInteger("System", "DispFontSize", 0), 9);
    const std::string written = test.anotherFile ? path_ + ".other" : path_;
    std::ofstream(written, std::ios::binary) << "[System]\r\nDispFontSize=7\r\n";
    setTime(written, test.time);
    // The move gives the settings path a different file with the same size and time.
    if (test.anotherFile) MoveFileExA(written.c_str(), path_.c_str(), MOVEFILE_REPLACE_EXISTING);
    EXPECT_EQ(TIniFile(ToWide(path_)).ReadInteger("System", "DispFontSize", 0), test.read)
        << test.what;
  }
}

// The system's own steps on the real folder, with the replace failing the
// ways the system documents and the time of a hold-up passing only in Wait.
class FailingSteps final : public FileSteps {
 public:
  // Returned by Replace for as long as the added-up waits stay below failingFor.
  FileOutcome failure = FileOutcome::Done;
  std::chrono::milliseconds failingFor{0};
  bool renamesFail = false;
  std::chrono::milliseconds waited{0};

  FileOutcome Replace(const std::wstring& target, const std::wstring& replacement,
                      const std::wstring& backup) override {
    // Once the waits reach failingFor, the real replace runs, so a busy file clears after retries.
    if (waited >= failingFor) return system_.Replace(target, replacement, backup);
    // The target is moved to the backup name before reporting, so the old settings are left only
    // under the backup name.
    if (failure == FileOutcome::ReplacementNotMoved) MoveFileW(target.c_str(), backup.c_str());
    return failure;
  }
  FileOutcome Rename(const std::wstring& from, const std::wstring& to) override {
    return renamesFail ? FileOutcome::Failed : system_.Rename(from, to);
  }
  FileOutcome Remove(const std::wstring& path) override { return system_.Remove(path); }
  bool Exists(const std::wstring& path) override { return system_.Exists(path); }
  // Adds the pause instead of sleeping, so total waiting can be bounded without slowing the test.
  void Wait(std::chrono::milliseconds pause) override { waited += pause; }

 private:
  Win32FileSteps system_;
};

TEST_F(IniFileTest, AFailedReplaceLeavesTheOldFileOrTheNewOne) {
  using std::chrono::milliseconds;
  // Longer than the 1100 ms the test allows in all, so these failures never clear through retries.
  constexpr milliseconds kForever{60'000};
  const std::string oldFile = "[System]\r\nDispFontSize=9\r\n";
  const std::string newFile = "[System]\r\nDispFontSize=20\r\n";
  struct Case {
    const char* what;
    FileOutcome failure;
    milliseconds failingFor;
    bool renamesFail;
    bool saved;
  };
  // The first two cases and the one where renames also fail must be refused. A move failure that
  // clears, or a sharing violation lasting 200 ms, must end in a saved file.
  const Case cases[] = {
      {"the old file cannot be removed (1175)", FileOutcome::ReplacedNotRemoved, kForever, false,
       false},
      {"the new file cannot be renamed (1176)", FileOutcome::ReplacementNotRenamed, kForever, false,
       false},
      {"the new file cannot be moved (1177)", FileOutcome::ReplacementNotMoved, milliseconds{1},
       false, true},
      {"neither file can be moved back (1177)", FileOutcome::ReplacementNotMoved, milliseconds{1},
       true, false},
      {"a sharing violation for 200 ms", FileOutcome::Busy, milliseconds{200}, false, true},
  };
  for (const Case& test : cases) {
    Write(oldFile);
    FailingSteps steps;
    steps.failure = test.failure;
    steps.failingFor = test.failingFor;
    steps.renamesFail = test.renamesFail;
    bool refused = false;
    try {
      TIniFile ini(ToWide(path_), steps);
      ini.WriteInteger("System", "DispFontSize", 20);
      ini.UpdateFile();
    } catch (const EIniFileException&) {
      refused = true;
    }
    EXPECT_EQ(refused, !test.saved) << test.what;
    // Retries must add up to at most 1100 ms in every case, even when the failure never clears.
    EXPECT_LE(steps.waited, milliseconds{1100}) << test.what;
    // Neither moved back: both complete, under the names the next start looks for.
    EXPECT_EQ(GetFileAttributesA(path_.c_str()) == INVALID_FILE_ATTRIBUTES, test.renamesFail)
        << test.what;
    if (test.renamesFail) {
      EXPECT_EQ(Contents(path_ + ".bak"), oldFile) << test.what;
      EXPECT_EQ(Contents(path_ + ".tmp"), newFile) << test.what;
      // Only the backup is left for the next start to find.
      DeleteFileA((path_ + ".tmp").c_str());
    }
    // What the next start reads.
    EXPECT_EQ(TIniFile(ToWide(path_)).ReadInteger("System", "DispFontSize", 0), test.saved ? 20 : 9)
        << test.what;
    EXPECT_EQ(Read(), test.saved ? newFile : oldFile) << test.what;
    for (const char* leftover : {".tmp", ".bak"}) {
      EXPECT_EQ(GetFileAttributesA((path_ + leftover).c_str()), INVALID_FILE_ATTRIBUTES)
          << test.what << ": " << leftover << " is left";
    }
  }
}

// Another program that reads the settings all the time through the profile
// functions holds the file for moments that a save must wait out.
std::atomic<bool> readerStops{false};
// Each profile call opens the file briefly, so the saves keep running into short sharing
// conflicts. The path must outlive the thread, which the test ensures by joining it first.
DWORD WINAPI ReadAllTheTime(void* path) {
  wchar_t value[16];
  while (!readerStops) {
    GetPrivateProfileStringW(L"System", L"LastPositX", L"", value, 16,
                             static_cast<const wchar_t*>(path));
  }
  return 0;
}

TEST_F(IniFileTest, EverySaveLandsWhileAnotherProgramKeepsReading) {
  Write("[System]\r\nLastPositX=0\r\n");
  const std::wstring path = ToWide(path_);
  // The flag is shared by the whole program, so it is cleared before each start.
  readerStops = false;
  const HANDLE reader =
      CreateThread(nullptr, 0, ReadAllTheTime, const_cast<wchar_t*>(path.c_str()), 0, nullptr);
  // Twenty saves, each checked right after, so one save that gave up would show.
  for (int save = 1; save <= 20; ++save) {
    try {
      TIniFile ini(path);
      ini.WriteInteger("System", "LastPositX", save);
      ini.UpdateFile();
      EXPECT_EQ(Read(), "[System]\r\nLastPositX=" + std::to_string(save) + "\r\n");
    } catch (const EIniFileException&) {
      ADD_FAILURE() << "save " << save << " was refused";
    }
  }
  // The thread is stopped and joined before `path`, whose buffer it reads, goes out of scope.
  readerStops = true;
  WaitForSingleObject(reader, INFINITE);
  CloseHandle(reader);
}

// An earlier version that was not allowed to write beside itself had its file
// kept in the user's VirtualStore folder. That copy is read while there is no
// file beside the program, and the first change puts the settings there.
TEST_F(IniFileTest, ReadsTheCopyAnEarlierVersionLeftInTheVirtualStore) {
  char before[MAX_PATH] = {};
  GetEnvironmentVariableA("LOCALAPPDATA", before, MAX_PATH);
  const std::string local = path_ + ".local";
  // Points the local application data folder under the test's path, so the store copy is made
  // there; it is restored at the end.
  SetEnvironmentVariableA("LOCALAPPDATA", local.c_str());
  const std::string copy = ToUtf8(VirtualStorePath(ToWide(path_), ToWide(local)));
  // The search starts at the separator right after `local`, so each folder from `local` down is
  // created in order; the file name, which has no separator after it, is not.
  for (std::size_t at = copy.find('\\', local.size()); at != std::string::npos;
       at = copy.find('\\', at + 1)) {
    CreateDirectoryA(copy.substr(0, at).c_str(), nullptr);
  }
  std::ofstream(copy, std::ios::binary) << "; kept\r\n[System]\r\nDispFontSize=9\r\n";
  {
    // With no file beside the program the copy is read, and writing the value it already has must
    // create nothing.
    TIniFile ini(ToWide(path_));
    EXPECT_EQ(ini.ReadInteger("System", "DispFontSize", 14), 9);
    ini.WriteInteger("System", "DispFontSize", 9);
    ini.UpdateFile();
  }
  EXPECT_EQ(GetFileAttributesA(path_.c_str()), INVALID_FILE_ATTRIBUTES) << "nothing changed";
  {
    // A real change creates the file beside the program with the copy's whole content, its comment
    // included.
    TIniFile ini(ToWide(path_));
    ini.WriteInteger("System", "DispFontSize", 20);
    ini.UpdateFile();
  }
  EXPECT_EQ(Read(), "; kept\r\n[System]\r\nDispFontSize=20\r\n");
  SetEnvironmentVariableA("LOCALAPPDATA", before);
}

// A file with a UTF-8 byte-order mark holds UTF-8; the program's texts are in
// the system code page.
TEST_F(IniFileTest, AFileWithAByteOrderMarkStaysUtf8) {
  // The bytes after the mark are the UTF-8 form of the name this test expects to read.
  Write("\xEF\xBB\xBF[System]\r\nDispFontName=\xE6\x98\x8E\xE6\x9C\x9D\r\n");
  TIniFile ini(ToWide(path_));
  EXPECT_EQ(ini.ReadString("System", "DispFontName", ""), "明朝");
  ini.WriteString("System", "DispFontName", "ゴシック");
  ini.UpdateFile();
  // Writing must keep the byte-order mark and store the new name as UTF-8 bytes.
  EXPECT_EQ(Read(),
            "\xEF\xBB\xBF[System]\r\nDispFontName="
            "\xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF\r\n");
}

// Files that are not links are never taken for one, however they are named, and
// asking leaves nothing behind.
TEST_F(IniFileTest, PlainAndMissingFilesAreNotLinks) {
  Write("[System]\r\n");
  const std::string folder = path_.substr(0, path_.rfind('\\'));
  std::string capitals = path_;
  // Uppercases the whole path in place, so the same file is named in capitals.
  CharUpperBuffA(capitals.data(), static_cast<DWORD>(capitals.size()));
  struct Case {
    const char* what;
    std::string path;
    bool exists;
  };
  const Case cases[] = {
      {"a plain file", path_, true},
      {"a plain file named in capitals", capitals, true},
      {"a missing file", folder + "\\missing.ini", false},
      {"a file in a missing folder", folder + "\\missing\\zuvirozo.ini", false},
  };
  for (const Case& file : cases) {
    // The paths are ANSI strings, so they are converted from the ANSI code page. Checking must not
    // create or remove anything, as the next check shows.
    EXPECT_FALSE(IsLinkedFile(ToWide(file.path, CP_ACP))) << file.what;
    EXPECT_EQ(GetFileAttributesA(file.path.c_str()) != INVALID_FILE_ATTRIBUTES, file.exists)
        << file.what << ": there or not as before";
  }
}

}  // namespace
}  // namespace vantrel
