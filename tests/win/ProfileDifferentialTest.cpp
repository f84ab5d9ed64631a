/*
 * Checks TIniFile against the Windows private-profile functions, used as the reference reader.
 * Each corpus file is written to disk, then read for the seven keys by both TIniFile and the
 * system, and the values must match. Then TIniFile writes all seven keys and saves, the system
 * must read back the written values, and every line the program does not own must stay unchanged.
 * The ANSI code page must be 932, since parts of the corpus are Shift-JIS. Each file is named
 * after its corpus index and deleted once checked.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "config/TIniFile.h"
#include "framework/UnicodeText.h"

namespace vantrel {
namespace {

// Settings files the program may meet, from the ordinary to the hostile.
struct CorpusFile {
  // Shown in failure messages together with the key.
  const char* name;
  std::string content;
};

// Builds 4096 bytes from a fixed formula, the same on every run, so a failure repeats.
std::string Binary() {
  std::string bytes;
  for (int i = 0; i < 4096; ++i) bytes += static_cast<char>((i * 7919) & 0xFF);
  return bytes;
}

// The source's UTF-8 text in Shift-JIS, as a Japanese system writes it.
std::string ShiftJis(const std::string& text) { return FromWide(ToWide(text), 932); }

// Concatenates `unit` `times` times; zero or fewer times gives an empty string.
std::string Repeated(const std::string& unit, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += unit;
  return text;
}

const std::vector<CorpusFile>& Corpus() {
  // Built once, on the first call. The "NUL bytes" entry passes an explicit length so its embedded
  // NULs are kept; a constructor without a length would stop at the first one.
  static const std::vector<CorpusFile> corpus = {
      {"empty", ""},
      {"binary", Binary()},
      {"binary after a section", "[System]\r\n" + Binary() + "\r\nDispFontSize=20\r\n"},
      {"ordinary",
       "[System]\r\nLastPositX=300\r\nLastPositY=-20\r\nDispFontName=Courier New\r\n"
       "DispFontSize=16\r\nDispFontColor=clRed\r\nDispFontStyle=3\r\nDispFormat=1\r\n"},
      {"blanks",
       "\r\n  [System]  \r\n\t DispFontSize \t=\t 16 \t\r\n\r\nDispFontName =  a  b  \r\n"},
      {"ideographic space",
       ShiftJis("[System]\r\nDispFontName=　ＭＳ　ゴシック　\r\nDispFontSize=　16\r\n")},
      {"quotes",
       "[System]\r\nDispFontName=\"Courier New\"\r\nDispFontColor='clRed'\r\nLastPositX=\"1'\r\n"
       "LastPositY=\"\r\nDispFormat=\"\"\r\nDispFontStyle=' 3 '\r\n"},
      {"duplicates",
       "[System]\r\nDispFontSize=20\r\nDispFontSize=30\r\n[Other]\r\nA=1\r\n[SYSTEM]\r\n"
       "DispFontName=late\r\n"},
      {"case", "[sYsTeM]\r\ndispfontname=lower\r\nDISPFONTCOLOR=CLRED\r\n"},
      {"blanks inside brackets", "[ System ]\r\nDispFontSize=20\r\n[System]\r\nDispFormat=1\r\n"},
      {"odd headers",
       "[System] ; "
       "mine\r\nDispFontSize=20\r\n[System\r\nDispFormat=1\r\n[Sys]tem]\r\nLastPositX=5\r\n"},
      {"comments and lines without equals",
       "; top\r\n[System]\r\n;DispFontSize=99\r\njust words\r\nDispFontName\r\nDispFontColor =\r\n"
       "DispFontStyle=1\r\n"},
      {"keys before any section", "DispFontSize=20\r\n[System]\r\nLastPositX=4\r\n"},
      {"LF line ends", "[System]\nDispFontSize=20\nDispFontName=lf\n[Other]\nB=2\n"},
      {"CR line ends", "[System]\rDispFontSize=20\rDispFontName=cr\r"},
      {"mixed line ends", "[System]\r\nDispFontSize=20\rDispFontName=mixed\n\rDispFormat=1\r\r\n"},
      {"no last line end", "[System]\r\nDispFontName=end"},
      {"UTF-8 byte-order mark",
       "\xEF\xBB\xBF[System]\r\nDispFontSize=20\r\nDispFontName=\xE6\x98\x8E\xE6\x9C\x9D\r\n"},
      {"NUL bytes", std::string("[System]\r\nDispFontName=ab\0cd\r\nDispFontSi\0ze=3\r\n", 48)},
      {"Shift-JIS values",
       ShiftJis(
           "[System]\r\nDispFontName=ＭＳ Ｐゴシック\r\nDispFontColor=表\r\nLastPositX=ソ\r\n")},
      {"Shift-JIS trail bytes like brackets and backslashes",
       ShiftJis("[Systemゾ]\r\nDispFontSize=20\r\n[System]\r\nDispFontName=ゾ]\r\nDispFontColor="
                "ソ\r\n")},
      {"the last bracket ends a header",
       "[System]x]\r\nDispFontSize=20\r\n[System]\r\nDispFormat=1\r\n"},
      {"a lead byte alone at the end", "[Other]\nx=\x83"},
      {"a broken UTF-8 sequence",
       "\xEF\xBB\xBF[System]\r\nDispFontName=\xE6\r\nDispFontSize=20\r\n"},
      {"long value", "[System]\r\nDispFontName=" + std::string(5000, 'A') + "\r\n"},
      {"long quoted values", "[System]\r\nDispFontName=\"" + std::string(2046, 'a') +
                                 "\"\r\nDispFontColor=\"" + std::string(2047, 'b') +
                                 "\"\r\nLastPositX=\"" + std::string(2048, 'c') + "\"\r\n"},
      {"long Shift-JIS value", ShiftJis("[System]\r\nDispFontName=" + Repeated("あ", 1500) +
                                        "\r\nDispFontColor=a" + Repeated("あ", 1100) + "\r\n")},
  };
  return corpus;
}

// The seven keys the program reads and writes; both tests check each of them, and ForeignLines
// treats their lines as owned.
const char* const kKeys[] = {"LastPositX",   "LastPositY",    "DispFormat",   "DispFontName",
                             "DispFontSize", "DispFontColor", "DispFontStyle"};

class ProfileDifferentialTest : public ::testing::Test {
 protected:
  // A full path is needed because the profile functions look for a bare file name in the Windows
  // directory, not the current one.
  std::string PathFor(std::size_t index) const {
    char folder[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, folder);
    return std::string(folder) + "\\corpus" + std::to_string(index) + ".ini";
  }
  static void Write(const std::string& path, const std::string& content) {
    // Binary mode writes the bytes exactly, with no CR LF translation.
    std::ofstream(path, std::ios::binary) << content;
  }
  static std::string Read(const std::string& path) {
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
  }
  // What the system's profile functions read, with the program's buffer, in
  // UTF-8: of a file in the ANSI code page what the ANSI functions read, as
  // earlier versions did; of a UTF-8 file what the wide functions read.
  static std::string SystemRead(const std::string& path, const char* key) {
    // A file that starts with the UTF-8 byte-order mark is read through the wide functions.
    if (Read(path).starts_with("\xEF\xBB\xBF")) {
      // Flushes the system's cached copy, as the ANSI path does below, because each corpus file
      // reuses a path from earlier runs.
      WritePrivateProfileStringW(nullptr, nullptr, nullptr, ToWide(path).c_str());
      // Uses the same buffer size as TIniFile, so both readers cut long values at the same length.
      wchar_t buffer[TIniFile::kReadBufferSize] = {};
      GetPrivateProfileStringW(L"System", ToWide(key).c_str(), L"<default>", buffer,
                               TIniFile::kReadBufferSize, ToWide(path).c_str());
      return ToUtf8(buffer);
    }
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str());  // forget any cached copy
    // A value too long for the buffer comes back cut in the middle of a
    // double-byte character, its last byte left as the buffer held it: taken
    // as a C string, the cut is at the character before.
    char buffer[TIniFile::kReadBufferSize] = {};
    // "<default>" is returned when the section or key is missing. ReadString gets the same
    // default, so absent keys compare equal.
    GetPrivateProfileStringA("System", key, "<default>", buffer, sizeof buffer, path.c_str());
    // Converts from the ANSI code page to UTF-8, the form ReadString returns.
    return ToUtf8(ToWide(buffer, CP_ACP));
  }
};

TEST_F(ProfileDifferentialTest, ReadsWhatTheSystemReads) {
  ASSERT_EQ(GetACP(), 932u) << "the corpus is partly Shift-JIS";
  for (std::size_t index = 0; index < Corpus().size(); ++index) {
    const CorpusFile& file = Corpus()[index];
    const std::string path = PathFor(index);
    Write(path, file.content);
    // Opened after the write, so it reads this corpus file.
    const TIniFile ini(ToWide(path));
    for (const char* key : kKeys) {
      EXPECT_EQ(ini.ReadString("System", key, "<default>"), SystemRead(path, key))
          << file.name << ", " << key;
    }
    DeleteFileA(path.c_str());
  }
}

// The file's lines without their line ends (CR LF, LF or CR), leaving out the
// lines of the program's keys, the header a save may add and the empty lines
// at the end, where a save may add a line end.
std::vector<std::string> ForeignLines(const std::string& content) {
  std::vector<std::string> lines;
  std::size_t begin = 0;
  while (begin < content.size()) {
    // Splits lines at CR LF, CR or LF; a missing last line end still yields the last line.
    std::size_t end = content.find_first_of("\r\n", begin);
    if (end == std::string::npos) end = content.size();
    const std::string line = content.substr(begin, end - begin);
    // CR LF counts as one line end. For example, "a\r\r\nb" gives "a", "" and "b". At the end of
    // the content, the +1 moves begin past the size and ends the loop.
    begin = end + (content.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    // The name runs from the first non-blank character up to '=', a space or a tab. For example,
    // "\t DispFontSize \t=" gives "DispFontSize", and a line with no delimiter is taken whole.
    const std::size_t nameBegin = line.find_first_not_of(" \t");
    const std::string name =
        nameBegin == std::string::npos
            ? ""
            : line.substr(nameBegin, line.find_first_of("= \t", nameBegin) - nameBegin);
    // Only the exact header counts as owned, so "[SYSTEM]" and "[ System ]" stay foreign.
    bool owned = line == "[System]";
    // Keys match without regard to case, so "dispfontname=lower" is owned, while
    // ";DispFontSize=99" has the name ";DispFontSize" and stays foreign.
    for (const char* key : kKeys) owned = owned || lstrcmpiA(name.c_str(), key) == 0;
    if (!owned) lines.push_back(line);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

TEST_F(ProfileDifferentialTest, TheSystemReadsWhatWeWroteAndForeignLinesStay) {
  // A face name with non-ASCII characters, so each file's encoding must carry it through the save.
  const std::string face = "ＭＳ ゴシック";
  for (std::size_t index = 0; index < Corpus().size(); ++index) {
    const CorpusFile& file = Corpus()[index];
    const std::string path = PathFor(index);
    Write(path, file.content);
    {
      // The inner scope destroys the TIniFile before the file is read back.
      TIniFile ini(ToWide(path));
      ini.WriteInteger("System", "LastPositX", -12);
      ini.WriteInteger("System", "LastPositY", 345);
      ini.WriteString("System", "DispFontName", face);
      ini.WriteInteger("System", "DispFontSize", 18);
      ini.WriteString("System", "DispFontColor", "clLime");
      ini.WriteInteger("System", "DispFontStyle", 1);
      ini.WriteInteger("System", "DispFormat", 1);
      // Writes the seven values to disk.
      ini.UpdateFile();
    }
    const std::string saved = Read(path);
    const std::pair<const char*, std::string> expected[] = {
        {"LastPositX", "-12"},  {"LastPositY", "345"},       {"DispFontName", face},
        {"DispFontSize", "18"}, {"DispFontColor", "clLime"}, {"DispFontStyle", "1"},
        {"DispFormat", "1"}};
    for (const auto& [key, value] : expected) {
      // Read back by whichever system functions match the saved file's first bytes.
      EXPECT_EQ(SystemRead(path, key), value) << file.name << ", " << key;
    }
    // Lines the program does not own must come through the save unchanged and in order.
    EXPECT_EQ(ForeignLines(saved), ForeignLines(file.content)) << file.name;
    DeleteFileA(path.c_str());
  }
}

}  // namespace
}  // namespace vantrel
