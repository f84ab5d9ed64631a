#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/ClockSettings.h"

namespace vantrel {

// One settings file of a folder and the settings that the clock takes from it.
struct SettingsTableRow {
  std::string file;
  ClockSettings expected;
};

// The settings as a row of the table writes them:
// posX|posY|dispFormat|dispFontName|dispFontSize|dispFontColor|dispFontStyle.
inline std::string SettingsRowText(const ClockSettings& settings) {
  return std::to_string(settings.posX) + "|" + std::to_string(settings.posY) + "|" +
         std::to_string(settings.dispFormat) + "|" + settings.dispFontName + "|" +
         std::to_string(settings.dispFontSize) + "|" + settings.dispFontColor + "|" +
         std::to_string(settings.dispFontStyle);
}

// The rows of `folder`/expected.txt: "file|" and the seven values, texts
// verbatim up to the next "|"; "#" starts a comment line. Throws on a file
// that is missing or a row that does not have eight fields.
inline std::vector<SettingsTableRow> ReadSettingsTable(const std::string& folder) {
  std::ifstream table(folder + "/expected.txt", std::ios::binary);
  if (!table) throw std::runtime_error("no table in " + folder);
  std::vector<SettingsTableRow> rows;
  std::string line;
  while (std::getline(table, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::istringstream cells(line);
    for (std::string cell; std::getline(cells, cell, '|');) fields.push_back(cell);
    if (fields.size() != 8) throw std::runtime_error("not eight fields: " + line);
    SettingsTableRow row{fields[0], {}};
    row.expected.posX = std::stoi(fields[1]);
    row.expected.posY = std::stoi(fields[2]);
    row.expected.dispFormat = std::stoi(fields[3]);
    row.expected.dispFontName = fields[4];
    row.expected.dispFontSize = std::stoi(fields[5]);
    row.expected.dispFontColor = fields[6];
    row.expected.dispFontStyle = std::stoi(fields[7]);
    rows.push_back(row);
  }
  return rows;
}

}  // namespace vantrel
