/*
 * Radio buttons grouped by parent: Group gathers the RadioButton siblings in z-order, and
 * SetChecked clears the others when one is checked and moves the tab stop to the checked one.
 * Focus and clicks both check a button, so arrow keys, which move the focus round the group, also
 * move the check. The indicator is a white ring, with a centred dot in the mark colour when
 * checked.
 */
#include "framework/RadioButton.h"

#include <algorithm>
#include <iterator>

#include "framework/GdiObject.h"
#include "framework/SelectedObject.h"
#include "framework/WindowClass.h"

namespace vantrel {
namespace {

constexpr int kDotSize = 5;

void FillEllipse(HDC dc, const RECT& bounds, COLORREF fill, COLORREF border, int lineWidth) {
  const GdiObject<HBRUSH> brush(CreateSolidBrush(fill));
  const GdiObject<HPEN> pen(CreatePen(PS_INSIDEFRAME, lineWidth, border));
  const SelectedObject brushIn(dc, brush.Get());
  const SelectedObject penIn(dc, pen.Get());
  Ellipse(dc, bounds.left, bounds.top, bounds.right, bounds.bottom);
}

}  // namespace

const wchar_t* RadioButton::Register() {
  static const WindowClass windowClass(kClassName, &Procedure<RadioButton>);
  return windowClass.Name();
}

// Starts without a tab stop; SetChecked(true) gives it one.
RadioButton::RadioButton(HWND handle) : IndicatorButton(handle) { SetTabStop(false); }

std::vector<RadioButton*> RadioButton::Group() const {
  std::vector<RadioButton*> group;
  for (HWND sibling = GetWindow(GetParent(Handle()), GW_CHILD); sibling;
       sibling = GetWindow(sibling, GW_HWNDNEXT)) {
    if (RadioButton* radio = FromHandle(sibling)) group.push_back(radio);
  }
  return group;
}

void RadioButton::SetTabStop(bool on) {
  const LONG_PTR style = GetWindowLongPtrW(Handle(), GWL_STYLE);
  SetWindowLongPtrW(Handle(), GWL_STYLE,
                    on ? (style | WS_TABSTOP) : (style & ~static_cast<LONG_PTR>(WS_TABSTOP)));
}

void RadioButton::SetChecked(bool checked) {
  if (checked) {
    for (RadioButton* other : Group()) {
      // The others are cleared through SetChecked(false), which drops their tab stop and never
      // walks the group again.
      if (other != this) other->SetChecked(false);
    }
  }
  SetTabStop(checked);
  IndicatorButton::SetChecked(checked);
}

void RadioButton::Clicked() { SetChecked(true); }

void RadioButton::FocusNeighbour(int step) {
  const std::vector<RadioButton*> group = Group();
  const auto self = std::find(group.begin(), group.end(), this);
  if (group.size() < 2 || self == group.end()) return;
  const auto count = static_cast<std::ptrdiff_t>(group.size());
  // Adding count before the modulo keeps the index non-negative: with 3 buttons, step -1 from
  // index 0 gives (0-1+3)%3 = 2, the last.
  const auto next = (std::distance(group.begin(), self) + step + count) % count;
  SetFocus(group[static_cast<std::size_t>(next)]->Handle());
}

LRESULT RadioButton::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_GETDLGCODE:
      // Asks the dialog manager to pass arrow keys and characters here instead of handling them
      // itself.
      return DLGC_WANTCHARS | DLGC_WANTARROWS;
    case WM_SETFOCUS:
      SetChecked(true);
      break;
    case WM_KEYDOWN:
      if (wParam == VK_DOWN || wParam == VK_RIGHT) FocusNeighbour(1);
      if (wParam == VK_UP || wParam == VK_LEFT) FocusNeighbour(-1);
      // Every WM_KEYDOWN ends here, arrow or not; the base procedure never sees it.
      return 0;
    default:
      break;
  }
  return IndicatorButton::WndProc(message, wParam, lParam);
}

void RadioButton::DrawIndicator(HDC dc, const RECT& client) const {
  const RECT ring = IndicatorRect(client);
  FillEllipse(dc, ring, RGB(255, 255, 255), kBorderColor, Scaled(1));
  if (!Checked()) return;
  const int dotSize = Scaled(kDotSize);
  // Centres the dot in the ring: a 13-pixel ring with a 5-pixel dot gives an inset of (13-5)/2 =
  // 4.
  const int inset = (ring.right - ring.left - dotSize) / 2;
  const RECT dot{ring.left + inset, ring.top + inset, ring.left + inset + dotSize,
                 ring.top + inset + dotSize};
  FillEllipse(dc, dot, MarkColor(), MarkColor(), Scaled(1));
}

}  // namespace vantrel
