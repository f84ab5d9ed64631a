#pragma once

#include <QDialog>

#include "Pref/PreferencesModel.h"

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QRadioButton;

namespace vantrel {

class ClockController;

// The Preferences dialog: time format, face, colour, size, bold and
// underline of the clock, in the desktop's own widgets. It opens below the
// clock; 更新 applies the controls to the clock, Ok applies and saves them,
// Cancel, Esc and the close box only close.
class PreferencesDialog final : public QDialog {
  Q_OBJECT

 public:
  explicit PreferencesDialog(ClockController& clock);

 private:
  void LoadSettings();
  void PlaceBelowClock();
  PreferenceValues Values() const;
  void Apply();
  void ApplyAndSave();

  ClockController& clock_;
  PreferencesModel model_;
  QRadioButton* twelveHours_;
  QRadioButton* twentyFourHours_;
  QFontComboBox* face_;
  QComboBox* color_;
  QComboBox* size_;
  QCheckBox* bold_;
  QCheckBox* underline_;
};

}  // namespace vantrel
