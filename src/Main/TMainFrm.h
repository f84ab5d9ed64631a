#pragma once

#include <cstdint>
#include <string>

#include "Main/ClockMenu.h"
#include "Main/SavedClockPlace.h"
#include "Main/DragTracker.h"
#include "config/ClockSettings.h"
#include "framework/LocalDateTime.h"
#include "framework/Application.h"
#include "framework/Label.h"
#include "framework/LocaleSettings.h"
#include "framework/PopupMenu.h"
#include "framework/MouseEvents.h"
#include "framework/Win32Form.h"

namespace vantrel {

class Label;
class PopupMenu;
class SecondTimer;
class TLayeredForm;
class Timer;
class TrayIcon;

// The clock window: a borderless, always-on-top window whose only visible
// content is the time text. Its settings are its own fields, which the
// Preferences dialog reads and changes.
class TMainFrm final : public Win32Form, public ClockSettings {
 public:
  explicit TMainFrm(Component* owner, TimeSource& clock);
  explicit TMainFrm(Component* owner);
  ~TMainFrm() override;

  void UpdateTime();
  void ApplyFont();
  void LoadConfig();
  void SaveConfig(std::int32_t x, std::int32_t y);

  void Clock_TimerTimer();
  void FormShow();
  void timeText2MouseDown(MouseButton button, int x, int y);
  void timeText2MouseMove(int x, int y);
  void timeText2MouseUp(MouseButton button, int x, int y);
  void timeText2DblClick();
  void RxTrayIcon1Click();
  void TrayIconMouseMove();
  void QuitQ1Click();
  void PreferencesP1Click();
  void About1Click();

  TLayeredForm* LayeredForm1 = nullptr;
  SecondTimer* Clock_Timer = nullptr;
  PopupMenu* PopMenu = nullptr;
  vantrel::TrayIcon* TrayIcon = nullptr;
  Timer* TrayIconDelay = nullptr;
  Label* timeText = nullptr;

  char versionText[256] = {};

  const DragTracker& Drag() const { return drag_; }
  // The place that a save writes: the saved one while the clock shows
  // elsewhere only because that place lay on no monitor; else where it is.
  ScreenPosition PlaceToSave() const;

 protected:
  void CreateParams(WindowParams& params) override;
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // Runs a dialog modally with the application as its owner, keeping it in
  // `global` and its menu item greyed while it runs.
  template <typename Dialog, typename... Args>
  void RunDialog(Dialog*& global, int menuItem, Args&&... args) {
    global = new Dialog(&App(), std::forward<Args>(args)...);
    PopMenu->Disable(menuItem);
    struct Cleanup {
      TMainFrm& clock;
      Dialog*& global;
      int menuItem;
      ~Cleanup() {
        delete global;
        global = nullptr;
        clock.PopMenu->Enable(menuItem);
        ShowWindow(App().Handle(), SW_HIDE);
      }
    } cleanup{*this, global, menuItem};
    global->ShowModal();
  }

 private:
  // What a menu item does.
  void Run(ClockCommand command);
  // Moves the clock onto the nearest monitor when no monitor shows it.
  void KeepReachable();
  // Makes the font for `dpi` and sizes the window to it, at `left`, `top`;
  // during a drag where the grab point stays under the pointer.
  void FollowDpi(int dpi, int left, int top);
  // The font for `dpi` as FollowDpi makes it, and the window's size with it.
  LabelFont FontForDpi(int dpi) const;
  SIZE SizeForDpi(int dpi) const;
  // A change of DPI that the system announces, with its suggested rectangle.
  void DpiChanged(int dpi, const RECT& suggested);

  TimeSource& clock_;
  LocaleSettings locale_;
  DragTracker drag_;
  // The pixels per inch that the font is made for: its monitor's.
  int fontDpi_ = 0;
  SavedClockPlace savedPlace_;
  // While the constructor places the clock, which a change of DPI must not
  // move elsewhere.
  bool placing_ = false;
  bool followingDpi_ = false;
};

// The clock window of this process, set while it is being constructed.
extern TMainFrm* MainFrm;

}  // namespace vantrel
