/*
 * Keeps the checked state and mark colour, repainting on each change, and paints white with a
 * subclass-drawn indicator plus a focus frame while focused. DLGC_WANTCHARS has the dialog pass
 * characters on, so space acts as a click.
 */
#include "framework/IndicatorButton.h"

#include "framework/Win32Color.h"

namespace vantrel {

void IndicatorButton::SetChecked(bool checked) {
  // Setting the same state again causes no repaint.
  if (checked == checked_) return;
  checked_ = checked;
  Invalidate();
}

void IndicatorButton::SetMarkColor(TColor color) {
  markColor_ = ColorRefFor(color);
  Invalidate();
}

RECT IndicatorButton::IndicatorRect(const RECT& client) const {
  const int size = Scaled(kIndicatorSize);
  // Integer centring: a 20-pixel client with a 13-pixel indicator gives an offset of 3.
  const int left = (client.right - size) / 2;
  const int top = (client.bottom - size) / 2;
  return {left, top, left + size, top + size};
}

void IndicatorButton::PaintContent(HDC dc) {
  const RECT client{0, 0, Width(), Height()};
  FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  DrawIndicator(dc, client);
  if (GetFocus() == Handle()) DrawFocusRect(dc, &client);
}

LRESULT IndicatorButton::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_GETDLGCODE:
      return DLGC_WANTCHARS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      // The focus frame appears or vanishes with the focus.
      Invalidate();
      return 0;
    case WM_LBUTTONDOWN:
      SetFocus(Handle());
      // Falls through so PaintedControl still sees the press and tracks the click.
      break;
    case WM_CHAR:
      if (wParam == ' ') Clicked();
      // Every other character is swallowed.
      return 0;
    default:
      break;
  }
  return PaintedControl::WndProc(message, wParam, lParam);
}

}  // namespace vantrel
