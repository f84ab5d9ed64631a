/*
 * Finds the DPI that shows a window and the outer window size for a given client area at that DPI.
 * Newer user32 and shcore functions are looked up at run time through SystemFunction, and the code
 * falls back to older calls when a function is absent or fails. Each function pointer is looked up
 * once and kept in a function-local static.
 */
#include "framework/WindowDpi.h"

#include "framework/SystemFunction.h"
#include "framework/WindowDC.h"

namespace vantrel {
namespace {

int ScreenDpi() {
  const WindowDC screen(nullptr);
  return GetDeviceCaps(screen.Get(), LOGPIXELSY);
}

}  // namespace

int WindowDpi(HWND window) {
  using GetDpiForWindowFunction = UINT WINAPI(HWND);
  static const auto getDpiForWindow =
      SystemFunction<GetDpiForWindowFunction>(L"user32.dll", "GetDpiForWindow");
  // A zero result from GetDpiForWindow falls through to the monitor query.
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
  // A null window also ends here, with the screen DC's vertical pixels per inch.
  return ScreenDpi();
}

SIZE WindowSizeForClient(HWND window, SIZE client, int dpi) {
  using AdjustForDpiFunction = BOOL WINAPI(RECT*, DWORD, BOOL, DWORD, UINT);
  static const auto adjustForDpi =
      SystemFunction<AdjustForDpiFunction>(L"user32.dll", "AdjustWindowRectExForDpi");
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
  const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
  const BOOL menu = GetMenu(window) != nullptr;
  RECT frame{0, 0, client.cx, client.cy};
  // The frame starts as the client rectangle at the origin and grows by the borders. When the
  // DPI-aware call is absent or fails, the older call sizes it instead.
  if (!adjustForDpi || !adjustForDpi(&frame, style, menu, exStyle, static_cast<UINT>(dpi))) {
    AdjustWindowRectEx(&frame, style, menu, exStyle);
  }
  return {frame.right - frame.left, frame.bottom - frame.top};
}

void TurnOffSystemDialogScaling(HWND dialog) {
  using SetBehaviorFunction = BOOL WINAPI(HWND, int, int);
  static const auto setBehavior =
      SystemFunction<SetBehaviorFunction>(L"user32.dll", "SetDialogDpiChangeBehavior");
  constexpr int kDisableAll = 1;
  if (setBehavior) setBehavior(dialog, kDisableAll, kDisableAll);
}

}  // namespace vantrel
