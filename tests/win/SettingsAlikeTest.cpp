#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "SettingsTable.h"
#include "config/TIniFile.h"

namespace vantrel {
namespace {

// Every file of the shared table, read as the Windows program reads it; the
// Linux program's test reads the same files against the same table.
TEST(SettingsAlike, EachFileGivesTheTablesSettings) {
  const std::string folder = VANTREL_SHARED_FIXTURES "/settings-alike";
  for (const SettingsTableRow& row : ReadSettingsTable(folder)) {
    const std::string path = folder + "/" + row.file;
    // A missing file would read as the defaults.
    ASSERT_TRUE(std::ifstream(path).good()) << path;
    const ClockSettings read = LoadClockSettings(TIniFile(std::wstring(path.begin(), path.end())));
    EXPECT_EQ(SettingsRowText(read), SettingsRowText(row.expected)) << row.file;
  }
}

}  // namespace
}  // namespace vantrel
