#pragma once

#include <cstdint>
#include <string>

namespace vantrel {

class SettingsStore;

// What the clock keeps in its settings file, with the values it has without one.
struct ClockSettings {
  std::int32_t posX = 0;
  std::int32_t posY = 0;
  std::int32_t dispFormat = 0;  // 0: 24 hours, else 12 hours
  std::string dispFontName = "Terminal";
  std::int32_t dispFontSize = 14;         // points
  std::string dispFontColor = "clWhite";  // colour name or integer text
  std::int32_t dispFontStyle = 2;         // bit 0 bold, bit 1 underline

  friend bool operator==(const ClockSettings&, const ClockSettings&) = default;
};

// All seven keys of [System], each with its default when it is absent or,
// for a number, when its text fails the integer rule. Nothing is bounded.
ClockSettings LoadClockSettings(const SettingsStore& store);

// Writes all seven keys, the place as `x`, `y` (posX and posY are what the
// file held at start), then store.UpdateFile(). A colour that ColorFromName
// cannot read is not written, so the file keeps the last usable one.
void SaveClockSettings(SettingsStore& store, const ClockSettings& settings, std::int32_t x,
                       std::int32_t y);

}  // namespace vantrel
