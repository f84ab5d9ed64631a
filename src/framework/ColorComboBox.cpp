/*
 * A drop-down list of the offered colours that fills itself with their names when created and
 * paints each item as a framed swatch followed by its caption. Filling and painting both use the
 * order of OfferedColors, so an item's index is also its colour's index.
 */
#include "framework/ColorComboBox.h"

#include <string>

#include "Pref/ColorChoices.h"
#include "framework/GdiObject.h"
#include "framework/ListItemPainter.h"
#include "framework/Win32Color.h"
#include "framework/WindowClass.h"

namespace vantrel {
namespace {

constexpr int kSwatchWidth = 20;

}  // namespace

const wchar_t* ColorComboBox::Register() {
  static const WindowClass windowClass(kClassName, &Procedure<ColorComboBox>);
  return windowClass.Name();
}

ColorComboBox::ColorComboBox(HWND handle)
    : HostedComboBox(handle, CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS) {}

LRESULT ColorComboBox::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = HostedComboBox::WndProc(message, wParam, lParam);
  // Items are added only once the base has handled WM_CREATE and returned 0, so a failed creation
  // fills nothing.
  if (message == WM_CREATE && result == 0) {
    for (const ColorName& color : OfferedColors()) AddItem(color.name);
  }
  return result;
}

std::string ColorComboBox::GetSelectedColorName() const {
  const int index = ItemIndex();
  return index < 0 ? std::string() : ItemText(index);
}

void ColorComboBox::DrawItem(const DRAWITEMSTRUCT& item) {
  ListItemPainter painter(item, Font());
  const auto colors = OfferedColors();
  // An index past the offered colours, such as the -1 of an empty selection, gets no swatch or
  // caption.
  if (item.itemID >= colors.size()) return;
  const ColorName& color = colors[item.itemID];
  RECT swatch = painter.TakeLeft(Scaled(kSwatchWidth));
  InflateRect(&swatch, 0, -Scaled(2));
  DrawEdge(item.hDC, &swatch, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
  const GdiObject<HBRUSH> brush(CreateSolidBrush(ColorRefFor(color.value)));
  FillRect(item.hDC, &swatch, brush.Get());
  painter.DrawText(ColorCaption(color.name));
}

}  // namespace vantrel
