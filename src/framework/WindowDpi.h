#pragma once

#include <windows.h>

#include "framework/DpiScale.h"

namespace vantrel {

// Sent from Windows 8.1 on when a window's monitor changes its DPI, or the
// window moves to a monitor with another: WPARAM the new DPI (x, y), LPARAM
// the suggested window rectangle.
inline constexpr UINT kDpiChangedMessage = 0x02E0;
// Sent from Windows 10 on before kDpiChangedMessage: WPARAM the new DPI,
// LPARAM a SIZE that a window that knows its size at that DPI replaces
// (returning TRUE); the suggested rectangle then has that size.
inline constexpr UINT kGetDpiScaledSizeMessage = 0x02E4;

// The pixels per inch of the monitor that shows `window` (Windows 8.1 and
// later tell each monitor's; before that every monitor has the screen's).
int WindowDpi(HWND window);

// The outer size of `window` with a client area of `client` at `dpi`: its
// frame as the system draws it at that DPI (Windows 10 tells the frame for
// any DPI; before that, the frame is the screen's).
SIZE WindowSizeForClient(HWND window, SIZE client, int dpi);

// Windows 10 scales dialogs by itself when their DPI changes, from dialog
// units; a dialog that lays itself out in pixels turns that off.
void TurnOffSystemDialogScaling(HWND dialog);

}  // namespace vantrel
