/*
 * Paints one line of link text in the link font and treats only the rectangle that text covers as
 * the link. WM_SETCURSOR and WM_LBUTTONDOWN both test the pointer against LinkBounds, which
 * measures with the same font and format flags that PaintContent draws with, so the hand cursor
 * and the clickable area match the drawn text. A press runs Open, which asks onAnchorClick first.
 * Every other message goes to PaintedControl.
 */
#include "framework/HyperlinkLabel.h"

#include <windowsx.h>

#include "framework/SelectedObject.h"
#include "framework/Shell.h"
#include "framework/WindowClass.h"
#include "framework/WindowDC.h"

namespace vantrel {
namespace {

// Shared by measuring and drawing so both lay out alike; DT_NOPREFIX draws '&' as itself.
constexpr UINT kTextFormat = DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX;

}  // namespace

const wchar_t* HyperlinkLabel::Register() {
  static const WindowClass windowClass(kClassName, &Procedure<HyperlinkLabel>);
  return windowClass.Name();
}

HyperlinkLabel::HyperlinkLabel(HWND handle)
    : PaintedControl(handle), linkFont_(VariantOfFont(false, true)) {}

// An empty target_ falls back to the visible text.
std::string HyperlinkLabel::Target() const { return target_.empty() ? Text() : target_; }

void HyperlinkLabel::SetTarget(std::string target) { target_ = std::move(target); }

void HyperlinkLabel::FontChanged() {
  // Rebuilt from the new font so drawing and hit tests use it.
  linkFont_ = VariantOfFont(false, true);
  Invalidate();
}

RECT HyperlinkLabel::LinkBounds() const {
  const WindowDC dc(Handle());
  const SelectedObject font(dc.Get(), linkFont_.Get());
  const std::wstring text = WideText();
  RECT bounds{0, 0, Width(), Height()};
  // DT_CALCRECT only measures, writing the text's extent into bounds; the clip then keeps text
  // beyond the control out of the link, so 150-pixel text in a 100-pixel control yields a right
  // edge of 100.
  DrawTextW(dc.Get(), text.c_str(), -1, &bounds, kTextFormat | DT_CALCRECT);
  const RECT client{0, 0, Width(), Height()};
  IntersectRect(&bounds, &bounds, &client);
  return bounds;
}

int HyperlinkLabel::TextWidth() const { return WidthOfText(linkFont_.Get()); }

bool HyperlinkLabel::IsOverLink(POINT pointInClient) const {
  const RECT link = LinkBounds();
  return PtInRect(&link, pointInClient) != FALSE;
}

void HyperlinkLabel::Open() {
  const std::string target = Target();
  // A copy: the handler may destroy the dialog and this label with it.
  const auto handler = onAnchorClick;
  // With no handler the label goes on; a handler returning false stops it.
  if (handler && !handler(target)) return;
  // Any other target is left to the handler: "help" opens nothing here.
  if (target.find("://") != std::string::npos) {
    Shell::Open(target);
  }
}

LRESULT HyperlinkLabel::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETCURSOR: {
      POINT pointer;
      GetCursorPos(&pointer);
      ScreenToClient(Handle(), &pointer);
      // Only inside the client area and over the text; elsewhere the default cursor stays.
      if (LOWORD(lParam) == HTCLIENT && IsOverLink(pointer)) {
        SetCursor(LoadCursor(nullptr, IDC_HAND));
        return TRUE;
      }
      break;
    }
    case WM_LBUTTONDOWN:
      // GET_X_LPARAM keeps coordinates signed, as the press point is given.
      if (IsOverLink(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)})) {
        Open();
        return 0;
      }
      break;
  }
  return PaintedControl::WndProc(message, wParam, lParam);
}

void HyperlinkLabel::PaintContent(HDC dc) {
  const SelectedObject font(dc, linkFont_.Get());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, kLinkColor);
  const std::wstring text = WideText();
  RECT place{0, 0, Width(), Height()};
  DrawTextW(dc, text.c_str(), -1, &place, kTextFormat);
}

}  // namespace vantrel
