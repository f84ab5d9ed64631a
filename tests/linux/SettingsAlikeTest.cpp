#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "SettingsTable.h"
#include "Utf8SettingsFile.h"

namespace vantrel {
namespace {

// Every file of the shared table, read as the Linux program reads it; the
// Windows program's test reads the same files against the same table.
TEST(SettingsAlike, EachFileGivesTheTablesSettings) {
  const std::string folder = VANTREL_SHARED_FIXTURES "/settings-alike";
  std::set<std::string> listed;
  for (const SettingsTableRow& row : ReadSettingsTable(folder)) {
    const std::string path = folder + "/" + row.file;
    // A missing file would read as the defaults.
    ASSERT_TRUE(std::filesystem::is_regular_file(path)) << path;
    listed.insert(row.file);
    const ClockSettings read = LoadClockSettings(Utf8SettingsFile(path));
    EXPECT_EQ(SettingsRowText(read), SettingsRowText(row.expected)) << row.file;
  }
  // A file left out of the table would be compared by neither program.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".ini") {
      EXPECT_TRUE(listed.contains(entry.path().filename().string())) << entry.path();
    }
  }
}

}  // namespace
}  // namespace vantrel
