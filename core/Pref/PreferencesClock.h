#pragma once

#include "config/ClockSettings.h"

namespace vantrel {

// The clock as the Preferences dialog sees it.
class PreferencesClock {
 public:
  virtual ~PreferencesClock() = default;

  virtual ClockSettings& Settings() = 0;
  // Shows the settings on the clock; throws EConvertError for a colour it cannot read.
  virtual void ShowSettings() = 0;
  // Writes the settings with the clock's place; throws EIniFileException when it can't.
  virtual void SaveSettings() = 0;
};

}  // namespace vantrel
