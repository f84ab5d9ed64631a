/*
 * Shows a top-most popup that never takes activation and paints one sample string in a chosen face
 * at a fixed point size. Create makes the window hidden and zero-sized. SetFace replaces the font
 * and repaints. ShowBeside measures the sample in that font, sizes the window to fit it and shows
 * it next to an anchor.
 */
#include "framework/FontPreview.h"

#include "framework/FontEnumeration.h"
#include "framework/PaintScope.h"
#include "framework/SelectedObject.h"
#include "framework/WindowClass.h"
#include "framework/WindowDC.h"

namespace vantrel {
namespace {

constexpr int kPadding = 6;
constexpr int kGap = 2;

}  // namespace

HWND FontPreview::Create() {
  static const WindowClass windowClass(kClassName, &Procedure<FontPreview>);
  return CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, windowClass.Name(),
                         L"", WS_POPUP | WS_BORDER, 0, 0, 0, 0, nullptr, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

FontPreview::FontPreview(HWND handle) : ControlWindow(handle) {}

void FontPreview::SetFace(const std::string& face) {
  // The font_ test makes the first call create a font even when the face equals the empty starting
  // name.
  if (face == face_ && font_) return;
  face_ = face;
  font_.Reset(CreateScreenFont(face_, kSamplePoints));
  InvalidateRect(Handle(), nullptr, TRUE);
}

SIZE FontPreview::SampleSize() const {
  const WindowDC dc(Handle());
  const SelectedObject font(dc.Get(), font_.Get());
  SIZE size{};
  GetTextExtentPoint32W(dc.Get(), kSampleText, lstrlenW(kSampleText), &size);
  return size;
}

void FontPreview::ShowBeside(const RECT& anchor) {
  const SIZE sample = SampleSize();
  RECT frame{0, 0, sample.cx + 2 * kPadding, sample.cy + 2 * kPadding};
  // Turns the padded sample size into the outer window size, border included.
  AdjustWindowRectEx(&frame, WS_POPUP | WS_BORDER, FALSE, WS_EX_TOOLWINDOW);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  int left = anchor.right + kGap;
  // Anchor right 900 and width 200 on a 1024-pixel screen give 902 + 200 = 1102, so the preview
  // moves to anchor.left - 202 instead.
  if (left + width > GetSystemMetrics(SM_CXSCREEN)) left = anchor.left - kGap - width;
  SetWindowPos(Handle(), HWND_TOPMOST, left, anchor.top, width, height,
               SWP_NOACTIVATE | SWP_SHOWWINDOW);
  InvalidateRect(Handle(), nullptr, TRUE);
}

void FontPreview::Hide() { ShowWindow(Handle(), SW_HIDE); }

void FontPreview::Paint() {
  const PaintScope paint(Handle());
  const HDC dc = paint.Dc();
  RECT client;
  GetClientRect(Handle(), &client);
  FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
  const SelectedObject font(dc, font_.Get());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  DrawTextW(dc, kSampleText, -1, &client, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
}

LRESULT FontPreview::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_MOUSEACTIVATE:
      // A click on the preview leaves activation where it was.
      return MA_NOACTIVATE;
    default:
      return ControlWindow::WndProc(message, wParam, lParam);
  }
}

}  // namespace vantrel
