/*
 * Bold single-line label drawn twice, first in grey one scaled pixel down and right, then in the
 * window-text colour; clicks reach onClick only when one is set.
 */
#include "framework/ShadowLabel.h"

#include "framework/SelectedObject.h"
#include "framework/WindowClass.h"

namespace vantrel {

const wchar_t* ShadowLabel::Register() {
  static const WindowClass windowClass(kClassName, &Procedure<ShadowLabel>);
  return windowClass.Name();
}

// Bold variant of the default GUI font at first; FontChanged remakes it when the dialog gives its
// own font.
ShadowLabel::ShadowLabel(HWND handle)
    : PaintedControl(handle), boldFont_(VariantOfFont(true, false)) {}

void ShadowLabel::Clicked() {
  // A copy: the handler may destroy the dialog and this label with it.
  const auto handler = onClick;
  if (handler) handler();
}

void ShadowLabel::FontChanged() { boldFont_ = VariantOfFont(true, false); }

// The shadow reaches a pixel (scaled) beyond the text.
int ShadowLabel::TextWidth() const { return WidthOfText(boldFont_.Get()) + Scaled(1); }

void ShadowLabel::PaintContent(HDC dc) {
  const SelectedObject font(dc, boldFont_.Get());
  // Transparent, so the backdrop shows between the letters.
  SetBkMode(dc, TRANSPARENT);
  const std::wstring text = WideText();
  constexpr UINT kFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
  const int offset = Scaled(1);
  // The whole rectangle shifts, so the vertical centring is the same for both draws.
  RECT shadow{offset, offset, Width() + offset, Height() + offset};
  SetTextColor(dc, kShadowColor);
  DrawTextW(dc, text.c_str(), -1, &shadow, kFormat);
  RECT place{0, 0, Width(), Height()};
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  DrawTextW(dc, text.c_str(), -1, &place, kFormat);
}

}  // namespace vantrel
