#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "Pref/FontStyleBits.h"
#include "Pref/ItemMatch.h"

namespace vantrel {

class PreferencesClock;
struct ClockSettings;

// What the dialog's controls show when it opens.
struct PreferenceSelection {
  bool twelveHours = false;
  std::string face;                      // the face box selects it when it lists it
  std::optional<std::size_t> colorItem;  // an item of OfferedColors(); none: no colour shown
  int size = 0;  // the size box selects the item of this size (FirstSizeItem), else stays empty
  StyleChecks style;
  bool operator==(const PreferenceSelection&) const = default;
};

// What the controls hold when a button is pressed.
struct PreferenceValues {
  bool twelveHours = false;
  std::string face;       // empty: no face selected
  std::string colorName;  // the selected colour item's text; empty: none selected
  std::string sizeText;   // the size box's text
  StyleChecks style;
};

// The rules of the Preferences dialog, apart from its controls. The dialog
// keeps no settings of its own: 更新 makes its values the clock's settings and
// shows them, Ok does that and saves, and Cancel closes, leaving the clock
// with what 更新 applied before and nothing else.
class PreferencesModel final {
 public:
  // `colorMatches` compares a stored colour with an offered name: the
  // platform's case-insensitive comparison.
  PreferencesModel(PreferencesClock& clock, TextMatch colorMatches);

  // The controls for the clock's settings.
  PreferenceSelection Selection() const;

  // 更新. An unreadable colour throws after all five settings have changed.
  void Apply(const PreferenceValues& values);
  // Ok: Apply, then save. When either throws the dialog stays open.
  void ApplyAndSave(const PreferenceValues& values);

  // The values become `settings`. An empty face box keeps the face, and a
  // size box without an integer (empty, or a number pasted or typed too long
  // for 32 bits) keeps the size, rather than shrinking the clock to nothing.
  static void CopyValues(const PreferenceValues& values, ClockSettings& settings);

 private:
  PreferencesClock& clock_;
  TextMatch colorMatches_;
};

}  // namespace vantrel
