/*
 * Push button painted from a skin strip chosen by style bits: the constructor copies the strip's
 * premultiplied pixels into a DIB section once, and PaintContent blends the image for the current
 * look over the backdrop, then draws the bold caption centred. Click tracking comes from the base,
 * with a repaint on each state change; with the hover style, hover is tracked through
 * TrackMouseEvent until WM_MOUSELEAVE.
 */
#include "framework/SkinnedButton.h"

#include <cstddef>
#include <cstring>

#include "framework/Exception.h"
#include "framework/MemoryDC.h"
#include "framework/SelectedObject.h"
#include "framework/WindowClass.h"

namespace vantrel {
namespace {

// The strip of the button's skin as a top-down 32-bit bitmap with
// premultiplied alpha, ready for GdiAlphaBlend.
GdiObject<HBITMAP> DrawSkin(HWND button) {
  const auto skin =
      static_cast<std::size_t>(GetWindowLongPtrW(button, GWL_STYLE) & SKINNED_BUTTON_SKIN_MASK);
  // Style bits that name no known skin throw instead of indexing past kSkins.
  if (skin >= SkinStrip::kSkins.size()) throw Exception("Unknown button skin");
  const SkinStrip strip(SkinStrip::kSkins[skin]);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = SkinStrip::kImageWidth;
  // A negative height makes the DIB top-down, so the strip's first row is the bitmap's top row.
  info.bmiHeader.biHeight = -SkinStrip::kHeight;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  GdiObject<HBITMAP> bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!bitmap || !bits) throw Exception("The button skin could not be drawn");
  std::memcpy(bits, strip.Pixels().data(), strip.Pixels().size_bytes());
  return bitmap;
}

}  // namespace

const wchar_t* SkinnedButton::Register() {
  static const WindowClass windowClass(kClassName, &Procedure<SkinnedButton>);
  return windowClass.Name();
}

SkinnedButton::SkinnedButton(HWND handle)
    : PaintedControl(handle),
      strip_(DrawSkin(handle)),
      captionFont_(VariantOfFont(true, false)),
      showsHover_((GetWindowLongPtrW(handle, GWL_STYLE) & SKINNED_BUTTON_HOVER) != 0) {
  // No tab stop, and a click never focuses it.
  SetWindowLongPtrW(handle, GWL_STYLE, GetWindowLongPtrW(handle, GWL_STYLE) & ~WS_TABSTOP);
}

SkinnedButton::Look SkinnedButton::CurrentLook() const {
  // Disabled outranks pressed, and pressed outranks hover.
  if (!IsWindowEnabled(Handle())) return Look::Disabled;
  if (Pressed()) return Look::Pressed;
  if (showsHover_ && hovering_) return Look::Hover;
  return Look::Normal;
}

void SkinnedButton::FontChanged() { captionFont_ = VariantOfFont(true, false); }

void SkinnedButton::Clicked() {
  // A copy: the handler may destroy the dialog and this button with it.
  const auto handler = onClick;
  if (handler) handler();
}

LRESULT SkinnedButton::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The first move while not hovering asks for WM_MOUSELEAVE; hovering_ is set only if that
  // request succeeded, so a failed request is retried on the next move.
  if (showsHover_ && message == WM_MOUSEMOVE && !hovering_) {
    TRACKMOUSEEVENT leave{sizeof leave, TME_LEAVE, Handle(), 0};
    hovering_ = TrackMouseEvent(&leave) != FALSE;
    Invalidate();
  } else if (message == WM_MOUSELEAVE) {
    hovering_ = false;
    Invalidate();
  }
  // Every message still reaches the base, so click tracking sees the same moves.
  return PaintedControl::WndProc(message, wParam, lParam);
}

// A pressed button draws its caption a pixel (scaled) further right.
int SkinnedButton::TextWidth() const { return WidthOfText(captionFont_.Get()) + Scaled(1); }

void SkinnedButton::PaintContent(HDC dc) {
  {
    const MemoryDC images(dc);
    const SelectedObject selected(images.Get(), strip_.Get());
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    // The source row is the look's index times the image height, so Look's order must follow the
    // strip's image order; the image is stretched to the client size.
    GdiAlphaBlend(dc, 0, 0, Width(), Height(), images.Get(), 0,
                  static_cast<int>(CurrentLook()) * SkinStrip::kImageHeight, SkinStrip::kImageWidth,
                  SkinStrip::kImageHeight, blend);
  }
  const SelectedObject font(dc, captionFont_.Get());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(IsWindowEnabled(Handle()) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
  RECT caption{0, 0, Width(), Height()};
  // One scaled pixel each way, which is the extra width TextWidth counts.
  if (Pressed()) OffsetRect(&caption, Scaled(1), Scaled(1));
  const std::wstring text = WideText();
  DrawTextW(dc, text.c_str(), -1, &caption, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

}  // namespace vantrel
