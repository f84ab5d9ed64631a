/*
 * Reads and writes the clock's seven settings in one section of a settings store. Loading falls
 * back to the struct's own initial values key by key. Saving writes the given place in place of
 * posX and posY, then updates the file once.
 */
#include "config/ClockSettings.h"

#include "config/ColorName.h"
#include "config/SettingsStore.h"

namespace vantrel {
namespace {

// Every key lives in this one section.
const std::string kSection = "System";

}  // namespace

ClockSettings LoadClockSettings(const SettingsStore& store) {
  // The defaults come from the member initializers, so changing an initializer changes the value
  // used for an absent key.
  const ClockSettings defaults;
  ClockSettings settings;
  settings.posX = store.ReadInteger(kSection, "LastPositX", defaults.posX);
  settings.posY = store.ReadInteger(kSection, "LastPositY", defaults.posY);
  settings.dispFormat = store.ReadInteger(kSection, "DispFormat", defaults.dispFormat);
  settings.dispFontName = store.ReadString(kSection, "DispFontName", defaults.dispFontName);
  settings.dispFontSize = store.ReadInteger(kSection, "DispFontSize", defaults.dispFontSize);
  settings.dispFontColor = store.ReadString(kSection, "DispFontColor", defaults.dispFontColor);
  // A key is absent or unreadable only for itself. The other keys still load their stored values.
  settings.dispFontStyle = store.ReadInteger(kSection, "DispFontStyle", defaults.dispFontStyle);
  return settings;
}

void SaveClockSettings(SettingsStore& store, const ClockSettings& settings, std::int32_t x,
                       std::int32_t y) {
  // The order in which a new file gets its keys.
  store.WriteInteger(kSection, "LastPositX", x);
  // The place comes from the arguments, not from settings.posX or settings.posY.
  store.WriteInteger(kSection, "LastPositY", y);
  store.WriteString(kSection, "DispFontName", settings.dispFontName);
  store.WriteInteger(kSection, "DispFontSize", settings.dispFontSize);
  // A colour the clock cannot read back would stop every later start.
  if (IsColorName(settings.dispFontColor)) {
    store.WriteString(kSection, "DispFontColor", settings.dispFontColor);
  }
  store.WriteInteger(kSection, "DispFontStyle", settings.dispFontStyle);
  store.WriteInteger(kSection, "DispFormat", settings.dispFormat);
  // Runs once, after all keys are written, including when the colour was skipped.
  store.UpdateFile();
}

}  // namespace vantrel
