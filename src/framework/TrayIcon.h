#pragma once

#include <windows.h>
#include <shellapi.h>

#include <functional>
#include <optional>
#include <string>

#include "framework/Component.h"
#include "framework/MessageWindow.h"
#include "framework/OwnedIcon.h"
#include "framework/Shell.h"
#include "tray/TrayMouseTracker.h"

namespace vantrel {

// Keys held when the shell reported the mouse, and whether a mouse-down came
// from a double-click.
struct TrayShift {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool doubleClick = false;
};

// An icon in the notification area with a tooltip and mouse events. The icon
// is added when the owner's layout has been loaded (while Active) and removed
// when the component goes. A shell that refuses the icon (one still starting
// at logon) is asked again every second for a while.
class TrayIcon final : public Component {
 public:
  // How the icon reaches the shell; tests pass a recorder.
  using ShellNotify = std::function<BOOL(DWORD message, NOTIFYICONDATAW* data)>;
  // The message the shell sends the mouse reports with, to Window().
  static constexpr UINT kCallbackMessage = WM_APP + 1;
  // How often, and how many times, an icon the shell refused is offered again.
  static constexpr UINT kRetryIntervalMs = 1000;
  static constexpr int kRetries = 120;

  explicit TrayIcon(Component* owner, ShellNotify notify = &Shell::NotifyIcon);
  ~TrayIcon() override;

  void Loaded() override;
  bool Active() const { return active_; }
  // Adds or removes the icon at once once the layout is loaded.
  void SetActive(bool active);

  // The tooltip is the part before the first "|" of the hint (UTF-8), cut to
  // the limit as the system's ANSI code page counts it.
  const std::string& Hint() const { return hint_; }
  void SetHint(std::string hint);

  // An icon that stays alive elsewhere, such as a shared system icon.
  void SetIcon(HICON icon);
  // The small image of an icon resource, owned by this component, at the
  // size the notification area's DPI asks for; loaded anew when the DPI or
  // the system's metrics change, and when the notification area is made anew.
  // `name` is a resource number or a text that outlives the component.
  void LoadIconResource(HINSTANCE module, const wchar_t* name);
  // The side of a small icon at `dpi` pixels per inch.
  static int SmallIconSize(int dpi);

  // The window the shell reports to, made with the first icon.
  HWND Window();

  std::function<void(TrayShift shift, int x, int y)> onMouseMove;
  std::function<void(TrayButton button, TrayShift shift, int x, int y)> onMouseDown;
  std::function<void(TrayButton button, TrayShift shift, int x, int y)> onClick;
  std::function<void(TrayButton button, TrayShift shift, int x, int y)> onMouseUp;
  std::function<void()> onDoubleClick;

 private:
  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void HandleMouseReport(UINT mouseMessage);
  void Raise(const TrayEvent& event, TrayShift shift, POINT at);
  void UpdateAdded();
  void Add();
  void Retry();
  void StopRetrying();
  void ReplaceIcon(HICON icon, OwnedIcon owned);
  // Shows the icon resource at the size `dpi` asks for.
  void FollowDpi(int dpi);
  // Loads the icon resource again when `dpi` asks for another size; returns
  // the image it replaces, for the caller to keep until the shell has the
  // new one.
  std::optional<OwnedIcon> ReloadIcon(int dpi);
  BOOL Notify(DWORD message);

  ShellNotify notify_;
  std::string hint_;
  HICON icon_ = nullptr;
  OwnedIcon ownedIcon_;
  // The resource the owned icon came from, and its side; no module and no
  // name for an icon set from elsewhere.
  HINSTANCE iconModule_ = nullptr;
  const wchar_t* iconName_ = nullptr;
  int iconSize_ = 0;
  // Offers of the icon left while the shell refuses it; 0 when none is due.
  int retriesLeft_ = 0;
  bool active_ = true;
  bool loaded_ = false;
  // Whether the icon is meant to be in the notification area, kept so that
  // it can be put back when the shell starts again.
  bool added_ = false;
  TrayMouseTracker tracker_;
  std::optional<MessageWindow> window_;
};

}  // namespace vantrel
