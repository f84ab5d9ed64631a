/*
 * Saves the device context, selects the font, fills the background and reserves a left gap on
 * construction. TakeLeft carves strips from the left of the free area, DrawText draws into what
 * remains, and the destructor draws the focus frame and restores the saved state.
 */
#include "framework/ListItemPainter.h"

#include "framework/UnicodeText.h"

namespace vantrel {
namespace {

constexpr int kGap = 2;

}  // namespace

ListItemPainter::ListItemPainter(const DRAWITEMSTRUCT& item, HFONT font)
    : item_(item), savedState_(SaveDC(item.hDC)), free_(item.rcItem) {
  if (font) SelectObject(item.hDC, font);
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, GetSysColor(Selected() ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  FillRect(item.hDC, &item.rcItem, GetSysColorBrush(Selected() ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  free_.left += kGap;
}

ListItemPainter::~ListItemPainter() {
  // Drawn last so it lies over everything painted; RestoreDC then undoes the font, colour and
  // background mode.
  if (item_.itemState & ODS_FOCUS) DrawFocusRect(item_.hDC, &item_.rcItem);
  RestoreDC(item_.hDC, savedState_);
}

bool ListItemPainter::Selected() const { return (item_.itemState & ODS_SELECTED) != 0; }

RECT ListItemPainter::TakeLeft(int width) {
  // With the free left edge at 2, width 16 gives a strip from 2 to 18 and moves the free edge to
  // 20.
  RECT strip = free_;
  strip.right = strip.left + width;
  free_.left = strip.right + kGap;
  return strip;
}

void ListItemPainter::DrawText(std::string_view text, HFONT font) {
  const std::wstring wide = ToWide(text);
  // A given font is selected only for this call and the previous one put back.
  const HGDIOBJ previous = font ? SelectObject(item_.hDC, font) : nullptr;
  ::DrawTextW(item_.hDC, wide.data(), static_cast<int>(wide.size()), &free_,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  if (previous) SelectObject(item_.hDC, previous);
}

}  // namespace vantrel
