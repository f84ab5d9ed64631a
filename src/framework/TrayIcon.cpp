#include "framework/TrayIcon.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "framework/SystemFunction.h"
#include "framework/UnicodeText.h"
#include "framework/WindowDpi.h"
#include "tray/TrayTooltip.h"

namespace vantrel {
namespace {

constexpr UINT kIconId = 1;
constexpr UINT_PTR kRetryTimer = 1;

// The shell broadcasts this to top-level windows when the notification area
// has been made anew, after a restart of the shell.
UINT TaskbarCreatedMessage() {
  static const UINT message = RegisterWindowMessageW(L"TaskbarCreated");
  return message;
}

struct MouseReport {
  UINT message;
  TrayReport report;
  TrayButton button;
};

constexpr MouseReport kMouseReports[] = {
    {WM_MOUSEMOVE, TrayReport::Move, TrayButton::Left},
    {WM_LBUTTONDOWN, TrayReport::Down, TrayButton::Left},
    {WM_LBUTTONUP, TrayReport::Up, TrayButton::Left},
    {WM_LBUTTONDBLCLK, TrayReport::DoubleClick, TrayButton::Left},
    {WM_RBUTTONDOWN, TrayReport::Down, TrayButton::Right},
    {WM_RBUTTONUP, TrayReport::Up, TrayButton::Right},
    {WM_RBUTTONDBLCLK, TrayReport::DoubleClick, TrayButton::Right},
    {WM_MBUTTONDOWN, TrayReport::Down, TrayButton::Middle},
    {WM_MBUTTONUP, TrayReport::Up, TrayButton::Middle},
    {WM_MBUTTONDBLCLK, TrayReport::DoubleClick, TrayButton::Middle},
};

bool KeyHeld(int key) { return GetKeyState(key) < 0; }

// A program that runs elevated hears no broadcast from the unelevated shell
// unless it lets the message through.
void AllowTaskbarCreated(HWND window) {
  using ChangeFilterFunction = BOOL WINAPI(HWND, UINT, DWORD, void*);
  static const auto changeFilter =
      SystemFunction<ChangeFilterFunction>(L"user32.dll", "ChangeWindowMessageFilterEx");
  constexpr DWORD kAllow = 1;  // MSGFLT_ALLOW
  if (changeFilter) changeFilter(window, TaskbarCreatedMessage(), kAllow, nullptr);
}

// An icon image of exactly `size` pixels: scaled down from a larger image
// where the resource has none of that size, which looks better than scaled up.
HICON LoadIconOfSize(HINSTANCE module, const wchar_t* name, int size) {
  using LoadScaledDownFunction = HRESULT WINAPI(HINSTANCE, const wchar_t*, int, int, HICON*);
  static const auto loadScaledDown =
      SystemFunction<LoadScaledDownFunction>(L"comctl32.dll", "LoadIconWithScaleDown");
  HICON icon = nullptr;
  if (loadScaledDown && SUCCEEDED(loadScaledDown(module, name, size, size, &icon))) return icon;
  return static_cast<HICON>(LoadImageW(module, name, IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}

}  // namespace

TrayIcon::TrayIcon(Component* owner, ShellNotify notify)
    : Component(owner), notify_(std::move(notify)) {}

TrayIcon::~TrayIcon() {
  if (added_) Notify(NIM_DELETE);
}

int TrayIcon::SmallIconSize(int dpi) {
  using MetricsForDpiFunction = int WINAPI(int, UINT);
  static const auto metricsForDpi =
      SystemFunction<MetricsForDpiFunction>(L"user32.dll", "GetSystemMetricsForDpi");
  if (metricsForDpi) return metricsForDpi(SM_CXSMICON, static_cast<UINT>(dpi));
  // Before Windows 10 the system's metrics are those of the screen's DPI.
  return MulDiv(GetSystemMetrics(SM_CXSMICON), dpi, WindowDpi(nullptr));
}

HWND TrayIcon::Window() {
  // Made when first needed, as the icon is added: a window is a noticeable
  // cost at start-up. Top-level, not message-only: the "TaskbarCreated"
  // broadcast must reach it.
  if (!window_) {
    window_.emplace([this](UINT message, WPARAM wParam, LPARAM lParam,
                           LRESULT&) { return HandleMessage(message, wParam, lParam); },
                    false);
    AllowTaskbarCreated(window_->Handle());
  }
  return window_->Handle();
}

void TrayIcon::Loaded() {
  loaded_ = true;
  UpdateAdded();
}

void TrayIcon::SetActive(bool active) {
  active_ = active;
  UpdateAdded();
}

void TrayIcon::SetHint(std::string hint) {
  if (hint == hint_) return;
  hint_ = std::move(hint);
  if (added_) Notify(NIM_MODIFY);
}

void TrayIcon::SetIcon(HICON icon) {
  iconModule_ = nullptr;
  iconName_ = nullptr;
  ReplaceIcon(icon, OwnedIcon());
}

void TrayIcon::LoadIconResource(HINSTANCE module, const wchar_t* name) {
  iconModule_ = module;
  iconName_ = name;
  iconSize_ = 0;
  // The window, and with it the notification area's DPI, comes with the
  // first icon; until then the screen's DPI stands in.
  FollowDpi(WindowDpi(window_ ? window_->Handle() : nullptr));
}

void TrayIcon::FollowDpi(int dpi) {
  // The old image goes only after the shell has taken the new one.
  const std::optional<OwnedIcon> previous = ReloadIcon(dpi);
  if (previous && added_) Notify(NIM_MODIFY);
}

std::optional<OwnedIcon> TrayIcon::ReloadIcon(int dpi) {
  if (!iconName_) return std::nullopt;
  const int size = SmallIconSize(dpi);
  if (size == iconSize_) return std::nullopt;
  iconSize_ = size;
  OwnedIcon icon(LoadIconOfSize(iconModule_, iconName_, size));
  icon_ = icon.Get();
  return std::exchange(ownedIcon_, std::move(icon));
}

void TrayIcon::ReplaceIcon(HICON icon, OwnedIcon owned) {
  // The old image goes only after the shell has taken the new one.
  const OwnedIcon previous = std::exchange(ownedIcon_, std::move(owned));
  icon_ = icon;
  if (added_) Notify(NIM_MODIFY);
}

void TrayIcon::UpdateAdded() {
  const bool wanted = active_ && loaded_;
  if (wanted == added_) return;
  added_ = wanted;
  if (wanted) {
    Add();
  } else {
    Notify(NIM_DELETE);
    StopRetrying();
    tracker_.Disarm();
  }
}

void TrayIcon::Add() {
  tracker_.Disarm();
  // A notification area shown for the first time, or made anew, may have
  // another DPI than the icon was loaded for.
  const std::optional<OwnedIcon> previous = ReloadIcon(WindowDpi(Window()));
  if (Notify(NIM_ADD)) {
    StopRetrying();
  } else if (!retriesLeft_) {
    retriesLeft_ = kRetries;
    SetTimer(Window(), kRetryTimer, kRetryIntervalMs, nullptr);
  }
}

void TrayIcon::Retry() {
  // A shell that timed out may have taken the icon all the same.
  const bool shown = Notify(NIM_ADD) || Notify(NIM_MODIFY);
  if (shown || --retriesLeft_ <= 0) StopRetrying();
}

void TrayIcon::StopRetrying() {
  retriesLeft_ = 0;
  if (window_) KillTimer(window_->Handle(), kRetryTimer);
}

BOOL TrayIcon::Notify(DWORD message) {
  NOTIFYICONDATAW data{};
  // The layout of the record that every shell since Windows 2000 understands;
  // its tip of 128 units holds the limit in any script, characters beyond the
  // Basic Multilingual Plane taking two, and the terminating zero.
  data.cbSize = NOTIFYICONDATAW_V2_SIZE;
  data.hWnd = Window();
  data.uID = kIconId;
  data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data.uCallbackMessage = kCallbackMessage;
  data.hIcon = icon_;
  const std::wstring tip = ToWide(TrayTooltipFromHint(hint_, TextCountingForCodePage(GetACP())));
  std::memcpy(data.szTip, tip.data(), tip.size() * sizeof(wchar_t));
  return notify_(message, &data);
}

bool TrayIcon::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kCallbackMessage) {
    HandleMouseReport(LOWORD(lParam));
    return true;
  }
  if (message == TaskbarCreatedMessage()) {
    if (added_) Add();
    return true;
  }
  if (message == WM_TIMER && wParam == kRetryTimer) {
    Retry();
    return true;
  }
  const bool metricsChanged = message == WM_SETTINGCHANGE || message == WM_DISPLAYCHANGE;
  if (message == kDpiChangedMessage || metricsChanged) {
    FollowDpi(metricsChanged ? WindowDpi(Window()) : HIWORD(wParam));
    return message == kDpiChangedMessage;
  }
  return false;
}

void TrayIcon::HandleMouseReport(UINT mouseMessage) {
  const auto* found = std::find_if(
      std::begin(kMouseReports), std::end(kMouseReports),
      [mouseMessage](const MouseReport& known) { return known.message == mouseMessage; });
  if (found == std::end(kMouseReports)) return;
  POINT at{};
  GetCursorPos(&at);
  const TrayShift shift{KeyHeld(VK_SHIFT), KeyHeld(VK_CONTROL), KeyHeld(VK_MENU)};
  for (const TrayEvent& event : tracker_.Report(found->report, found->button)) {
    Raise(event, shift, at);
  }
}

void TrayIcon::Raise(const TrayEvent& event, TrayShift shift, POINT at) {
  switch (event.kind) {
    case TrayEventKind::MouseMove:
      if (onMouseMove) onMouseMove(shift, at.x, at.y);
      break;
    case TrayEventKind::MouseDown:
      shift.doubleClick = event.doubleClick;
      if (onMouseDown) onMouseDown(event.button, shift, at.x, at.y);
      break;
    case TrayEventKind::Click:
      if (onClick) onClick(event.button, shift, at.x, at.y);
      break;
    case TrayEventKind::MouseUp:
      if (onMouseUp) onMouseUp(event.button, shift, at.x, at.y);
      break;
    case TrayEventKind::DoubleClick:
      if (onDoubleClick) onDoubleClick();
      break;
  }
}

}  // namespace vantrel
