/*
 * Moves settings between the clock and the dialog's controls. Selection reads the clock's settings
 * into what the controls show, and CopyValues writes control values back. Apply and ApplyAndSave
 * change the clock's settings in place and then call the clock to show and save them.
 */
#include "Pref/PreferencesModel.h"

#include <utility>
#include <vector>

#include "Pref/ColorChoices.h"
#include "Pref/PreferencesClock.h"
#include "config/IntegerRule.h"

namespace vantrel {

PreferencesModel::PreferencesModel(PreferencesClock& clock, TextMatch colorMatches)
    : clock_(clock), colorMatches_(std::move(colorMatches)) {}

PreferenceSelection PreferencesModel::Selection() const {
  const ClockSettings& settings = clock_.Settings();
  std::vector<std::string> colorNames;
  // The names follow OfferedColors' order, so the index found for the stored colour is an item
  // index of that list.
  for (const ColorName& color : OfferedColors()) colorNames.emplace_back(color.name);
  return {settings.dispFormat != 0, settings.dispFontName,
          FirstMatchingItem(colorNames, settings.dispFontColor, colorMatches_),
          settings.dispFontSize, StyleChecksFromCode(settings.dispFontStyle)};
}

void PreferencesModel::CopyValues(const PreferenceValues& values, ClockSettings& settings) {
  // Any 12-hour choice is stored as exactly 1.
  settings.dispFormat = values.twelveHours ? 1 : 0;
  if (!values.face.empty()) settings.dispFontName = values.face;
  // The colour is copied even when empty or unreadable. The error shows only when the clock shows
  // it.
  settings.dispFontColor = values.colorName;
  if (const auto size = TryParseInteger(values.sizeText)) settings.dispFontSize = *size;
  settings.dispFontStyle = StyleCodeFromChecks(values.style);
}

void PreferencesModel::Apply(const PreferenceValues& values) {
  // The settings change before ShowSettings runs, so if it throws, the new values stay in the
  // settings.
  CopyValues(values, clock_.Settings());
  clock_.ShowSettings();
}

void PreferencesModel::ApplyAndSave(const PreferenceValues& values) {
  Apply(values);
  // Saving is reached only when Apply did not throw, so an unreadable colour is never saved.
  clock_.SaveSettings();
}

}  // namespace vantrel
