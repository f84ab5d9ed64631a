#pragma once

#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>
#include <memory>
#include <string>

#include "ClockJumpWatcher.h"
#include "ClockWindow.h"
#include "SecondTicker.h"
#include "Main/SavedClockPlace.h"
#include "Pref/DialogPlacement.h"
#include "Pref/PreferencesClock.h"
#include "config/ClockSettings.h"
#include "framework/DpiScale.h"
#include "framework/LocalDateTime.h"

class QScreen;

namespace vantrel {

// The running clock: its window, ticks, menu, notification icon and
// settings, and the dialogs it opens.
class ClockController final : public QObject, public PreferencesClock {
  Q_OBJECT

 public:
  // The settings file is `settingsPath`, by default the user's; `clockSets`
  // tells when the system clock is set.
  explicit ClockController(
      TimeSource& clock, std::string settingsPath = {},
      std::unique_ptr<ClockSetSource> clockSets = std::make_unique<TimerFdClockSetSource>());

  // Loads the settings and shows the clock; throws the error of a colour
  // that cannot be used.
  void Start();

  ClockSettings& Settings() override { return settings_; }
  // The time format, face, size, colour and style of the settings on the
  // clock; throws the error of a colour that cannot be used, with face and
  // size applied all the same.
  void ShowSettings() override;
  // Writes the settings with the clock's place; throws when it can't.
  void SaveSettings() override;

  const ClockWindow& window() const { return window_; }
  const SecondTicker& ticker() const { return ticker_; }

 private:
  void ApplyFont();
  void UpdateTime();
  // SaveSettings, showing a failure.
  void Save();
  // Moves the clock onto the nearest screen when no screen shows it; the
  // file keeps the old place, so that it comes back with its screen.
  void KeepReachable();
  // Makes the font for the logical resolution of the clock's screen.
  void FollowScreen();
  void WatchScreen(QScreen* screen);
  void DragFinished();
  void OpenDateTimeSettings();
  void ShowMenu(const QPoint& at);
  void TrayActivated(QSystemTrayIcon::ActivationReason reason);
  void OpenPreferences();
  void OpenAbout();
  // The place that a save writes: the saved one while the clock shows
  // elsewhere only because that place lay on no screen; else where it is.
  ScreenPosition PlaceToSave() const;

  TimeSource& clock_;
  std::string settingsPath_;
  ClockSettings settings_;
  ClockWindow window_;
  SecondTicker ticker_;
  ClockJumpWatcher jumpWatcher_;
  QMenu menu_;
  QAction* preferencesItem_ = nullptr;
  QAction* aboutItem_ = nullptr;
  QSystemTrayIcon tray_;
  int fontDpi_ = kLayoutDpi;
  SavedClockPlace savedPlace_;
};

}  // namespace vantrel
