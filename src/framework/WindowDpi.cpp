#include "framework/WindowDpi.h"

#include "framework/SystemFunction.h"
#include "framework/WindowDC.h"

namespace vantrel {
namespace {

constexpr int kLayoutDpi = 96;

int ScreenDpi() {
  const WindowDC screen(nullptr);
  return GetDeviceCaps(screen.Get(), LOGPIXELSY);
}

}  // namespace

int WindowDpi(HWND window) {
  using GetDpiForWindowFunction = UINT WINAPI(HWND);
  static const auto getDpiForWindow =
      SystemFunction<GetDpiForWindowFunction>(L"user32.dll", "GetDpiForWindow");
  if (window && getDpiForWindow) {
    if (const UINT dpi = getDpiForWindow(window)) return static_cast<int>(dpi);
  }
  using GetDpiForMonitorFunction = HRESULT WINAPI(HMONITOR, int, UINT*, UINT*);
  static const auto getDpiForMonitor =
      SystemFunction<GetDpiForMonitorFunction>(L"shcore.dll", "GetDpiForMonitor");
  if (window && getDpiForMonitor) {
    constexpr int kEffectiveDpi = 0;
    UINT x = 0;
    UINT y = 0;
    if (SUCCEEDED(getDpiForMonitor(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST),
                                   kEffectiveDpi, &x, &y)) &&
        y != 0) {
      return static_cast<int>(y);
    }
  }
  return ScreenDpi();
}

int ScaleForDpi(int pixels, int dpi) { return MulDiv(pixels, dpi, kLayoutDpi); }

void TurnOffSystemDialogScaling(HWND dialog) {
  using SetBehaviorFunction = BOOL WINAPI(HWND, int, int);
  static const auto setBehavior =
      SystemFunction<SetBehaviorFunction>(L"user32.dll", "SetDialogDpiChangeBehavior");
  constexpr int kDisableAll = 1;
  if (setBehavior) setBehavior(dialog, kDisableAll, kDisableAll);
}

}  // namespace vantrel
