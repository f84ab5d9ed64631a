/*
 * Base for self-drawn dialog controls. WM_PAINT and WM_PRINTCLIENT both go through PaintTo, which
 * builds the image in an off-screen bitmap: the dialog face, then the content of each visible
 * painted sibling lower in z-order that overlaps, then the control's own PaintContent. For
 * controls that track clicks, left-button messages drive a held and pointer-over state under mouse
 * capture, calling ClickStateChanged on each change and Clicked on a release inside.
 */
#include "framework/PaintedControl.h"

#include <windowsx.h>

#include <utility>
#include <vector>

#include "framework/MemoryDC.h"
#include "framework/PaintScope.h"
#include "framework/SelectedObject.h"
#include "framework/UnicodeText.h"
#include "framework/WindowDC.h"

namespace vantrel {
namespace {

// Converts the window rectangle from screen coordinates to the parent's client coordinates, so
// siblings can be compared in one space; MapWindowPoints treats the RECT as two POINTs.
RECT BoundsInParent(HWND window) {
  RECT bounds;
  GetWindowRect(window, &bounds);
  MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&bounds), 2);
  return bounds;
}

}  // namespace

PaintedControl::PaintedControl(HWND handle) : ControlWindow(handle) {
  // Painted controls overlap (labels on a panel): each one paints only where
  // no sibling above it lies, and draws what lies beneath itself.
  SetWindowLongPtrW(handle, GWL_STYLE, GetWindowLongPtrW(handle, GWL_STYLE) | WS_CLIPSIBLINGS);
}

std::string PaintedControl::Text() const { return WindowTextOf(Handle()); }

std::wstring PaintedControl::WideText() const {
  // The extra character leaves room for the null that GetWindowTextW writes; the string is then
  // cut to the count it returns.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(Handle())) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      GetWindowTextW(Handle(), text.data(), static_cast<int>(text.size()))));
  return text;
}

void PaintedControl::SetText(const std::string& text) { SetWindowTextOf(Handle(), text); }

int PaintedControl::Width() const {
  RECT client;
  GetClientRect(Handle(), &client);
  return client.right;
}

int PaintedControl::Height() const {
  RECT client;
  GetClientRect(Handle(), &client);
  return client.bottom;
}

void PaintedControl::Invalidate() const { InvalidateRect(Handle(), nullptr, FALSE); }

HFONT PaintedControl::Font() const {
  return font_ ? font_ : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

int PaintedControl::WidthOfText(HFONT font) const {
  const WindowDC dc(Handle());
  const SelectedObject selected(dc.Get(), font);
  const std::wstring text = WideText();
  RECT bounds{0, 0, 0, 0};
  // DT_CALCRECT only measures: it widens bounds to fit the text and draws nothing.
  DrawTextW(dc.Get(), text.c_str(), -1, &bounds, DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
  return bounds.right;
}

GdiObject<HFONT> PaintedControl::VariantOfFont(bool bold, bool underline) const {
  LOGFONTW font{};
  // Copies the current font's description, face and height included, and changes only the weight
  // or the underline.
  GetObjectW(Font(), sizeof font, &font);
  if (bold) font.lfWeight = FW_BOLD;
  if (underline) font.lfUnderline = TRUE;
  return GdiObject<HFONT>(CreateFontIndirectW(&font));
}

void PaintedControl::PaintTo(HDC target) {
  const int width = Width();
  const int height = Height();
  if (width <= 0 || height <= 0) return;
  const MemoryDC buffer(target);
  // Compatible with the target, not with the memory DC, whose initial one-pixel bitmap is
  // monochrome and would give a monochrome buffer.
  const GdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(target, width, height));
  const SelectedObject selected(buffer.Get(), bitmap.Get());
  PaintBackdrop(buffer.Get());
  PaintContent(buffer.Get());
  // A single copy puts the finished image on screen, so the backdrop never shows without the
  // content.
  BitBlt(target, 0, 0, width, height, buffer.Get(), 0, 0, SRCCOPY);
}

void PaintedControl::PaintBackdrop(HDC dc) const {
  const RECT client{0, 0, Width(), Height()};
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  const RECT own = BoundsInParent(Handle());
  std::vector<std::pair<PaintedControl*, RECT>> beneath;
  // GW_HWNDNEXT walks down the z-order from this control, so only siblings beneath it are
  // gathered; hidden ones, disjoint ones and windows that are not painted controls are passed
  // over.
  for (HWND sibling = GetWindow(Handle(), GW_HWNDNEXT); sibling;
       sibling = GetWindow(sibling, GW_HWNDNEXT)) {
    PaintedControl* control = FromHandle(sibling);
    const RECT bounds = BoundsInParent(sibling);
    RECT overlap;
    if (control && IsWindowVisible(sibling) && IntersectRect(&overlap, &own, &bounds)) {
      beneath.emplace_back(control, bounds);
    }
  }
  // The lowest first, each at its place relative to this control.
  for (auto it = beneath.rbegin(); it != beneath.rend(); ++it) {
    const auto& [control, bounds] = *it;
    // Each sibling draws in its own client coordinates: a sibling at (10,20) in the parent under a
    // control at (30,25) gets origin (-20,-5), clipped to its own size; SaveDC and RestoreDC undo
    // both for the next one.
    const int saved = SaveDC(dc);
    OffsetViewportOrgEx(dc, bounds.left - own.left, bounds.top - own.top, nullptr);
    IntersectClipRect(dc, 0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top);
    control->PaintContent(dc);
    RestoreDC(dc, saved);
  }
}

bool PaintedControl::IsInside(LPARAM pointInClient) const {
  const POINT point{GET_X_LPARAM(pointInClient), GET_Y_LPARAM(pointInClient)};
  RECT client;
  GetClientRect(Handle(), &client);
  return PtInRect(&client, point) != FALSE;
}

bool PaintedControl::TrackClick(UINT message, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
      // Capture makes the release arrive here even when the pointer is outside the control.
      SetCapture(Handle());
      held_ = true;
      pointerOver_ = true;
      ClickStateChanged();
      break;
    case WM_MOUSEMOVE:
      // While held, ClickStateChanged fires only when the pointer crosses the client edge, not on
      // every move.
      if (held_ && IsInside(lParam) != pointerOver_) {
        pointerOver_ = !pointerOver_;
        ClickStateChanged();
      }
      break;
    case WM_LBUTTONUP:
      if (held_) {
        // Read before ReleaseCapture, which sends WM_CAPTURECHANGED; held_ is already false then,
        // so that message causes no second state change.
        const bool click = IsInside(lParam);
        held_ = false;
        ReleaseCapture();
        ClickStateChanged();
        if (click) {
          Clicked();
          return true;
        }
      }
      break;
    case WM_CAPTURECHANGED:
      // Capture taken by another window ends the press without a click.
      if (held_) {
        held_ = false;
        ClickStateChanged();
      }
      break;
  }
  return false;
}

LRESULT PaintedControl::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      const PaintScope paint(Handle());
      PaintTo(paint.Dc());
      return 0;
    }
    case WM_PRINTCLIENT:
      PaintTo(reinterpret_cast<HDC>(wParam));
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the buffered paint covers everything
    case WM_SETFONT:
      font_ = reinterpret_cast<HFONT>(wParam);
      FontChanged();
      if (LOWORD(lParam)) Invalidate();
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(font_);
    case WM_SETTEXT:
    case WM_ENABLE: {
      // The base procedure stores the new text or state first, so the repaint shows it.
      const LRESULT result = ControlWindow::WndProc(message, wParam, lParam);
      Invalidate();
      return result;
    }
    case WM_LBUTTONDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
      if (TracksClicks() && TrackClick(message, lParam)) return 0;
      break;
  }
  return ControlWindow::WndProc(message, wParam, lParam);
}

}  // namespace vantrel
