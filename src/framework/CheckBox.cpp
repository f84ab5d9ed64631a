/*
 * Registers the check box's window class once and paints its indicator: a white square with a
 * border that thickens with the DPI, and a tick drawn over it only while the box is checked.
 */
#include "framework/CheckBox.h"

#include "framework/GdiObject.h"
#include "framework/SelectedObject.h"
#include "framework/WindowClass.h"

namespace vantrel {

const wchar_t* CheckBox::Register() {
  static const WindowClass windowClass(kClassName, &Procedure<CheckBox>);
  return windowClass.Name();
}

void CheckBox::DrawIndicator(HDC dc, const RECT& client) const {
  const RECT box = IndicatorRect(client);
  const GdiObject<HBRUSH> border(CreateSolidBrush(kBorderColor));
  FillRect(dc, &box, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  // Each pass frames a rectangle one pixel further in, so the border is Scaled(1) pixels thick.
  for (int line = 0; line < Scaled(1); ++line) {
    RECT frame = box;
    InflateRect(&frame, -line, -line);
    FrameRect(dc, &frame, border.Get());
  }
  if (!Checked()) return;
  // A tick three pixels thick at 96 dpi: down-right from the left, then up to
  // the right.
  const GdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, MarkColor()));
  const SelectedObject penIn(dc, pen.Get());
  // Stacked one-pixel polylines, each one row lower, make the tick thick; at 96 dpi they run from
  // (3,5) to (5,7) to (10,2) inside the box.
  for (int row = 0; row < Scaled(3); ++row) {
    const POINT tick[] = {{box.left + Scaled(3), box.top + Scaled(5) + row},
                          {box.left + Scaled(5), box.top + Scaled(7) + row},
                          {box.left + Scaled(10), box.top + Scaled(2) + row}};
    Polyline(dc, tick, 3);
  }
}

}  // namespace vantrel
