/*
 * Panel background tiled from a small 24-bit bitmap of horizontal grey stripes, made once per
 * panel and enlarged by the DPI scale without blending; with STRIPED_PANEL_BEVEL a raised edge,
 * one line per scaled pixel, frames it.
 */
#include "framework/StripedPanel.h"

#include <cstring>

#include "framework/Exception.h"
#include "framework/MemoryDC.h"
#include "framework/SelectedObject.h"
#include "framework/WindowClass.h"

namespace vantrel {
namespace {

GdiObject<HBITMAP> MakeTile() {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = StripedPanel::kTileWidth;
  info.bmiHeader.biHeight = -StripedPanel::kTileHeight;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  GdiObject<HBITMAP> tile(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!tile) throw Exception("The panel's background could not be made");
  // DIB rows are padded to four bytes: a 10-pixel-wide tile needs 30 bytes, rounded up to 32.
  const int rowBytes = (StripedPanel::kTileWidth * 3 + 3) / 4 * 4;
  auto* row = static_cast<BYTE*>(bits);
  for (int y = 0; y < StripedPanel::kTileHeight; ++y, row += rowBytes) {
    // The same byte in blue, green and red makes each row one grey; rows cycle through the four
    // entries of kStripeGreys.
    std::memset(row, StripedPanel::kStripeGreys[y % 4], static_cast<std::size_t>(rowBytes));
  }
  return tile;
}

}  // namespace

const wchar_t* StripedPanel::Register() {
  static const WindowClass windowClass(kClassName, &Procedure<StripedPanel>);
  return windowClass.Name();
}

StripedPanel::StripedPanel(HWND handle) : PaintedControl(handle), tile_(MakeTile()) {}

void StripedPanel::PaintContent(HDC dc) {
  const MemoryDC tileDC(dc);
  const SelectedObject selected(tileDC.Get(), tile_.Get());
  // Each stripe grows with the DPI, whole pixels only: no blending of greys.
  SetStretchBltMode(dc, COLORONCOLOR);
  const int tileWidth = Scaled(kTileWidth);
  const int tileHeight = Scaled(kTileHeight);
  // Tiles start at multiples of the scaled size; the last ones may run past the client edge,
  // beyond the buffer bitmap.
  for (int y = 0; y < Height(); y += tileHeight) {
    for (int x = 0; x < Width(); x += tileWidth) {
      StretchBlt(dc, x, y, tileWidth, tileHeight, tileDC.Get(), 0, 0, kTileWidth, kTileHeight,
                 SRCCOPY);
    }
  }
  if (GetWindowLongPtrW(Handle(), GWL_STYLE) & STRIPED_PANEL_BEVEL) {
    RECT edge{0, 0, Width(), Height()};
    // BF_ADJUST shrinks edge after each pass, so each further line lies just inside the one
    // before.
    for (int line = 0; line < Scaled(1); ++line) {
      DrawEdge(dc, &edge, BDR_RAISEDINNER, BF_RECT | BF_ADJUST);
    }
  }
}

}  // namespace vantrel
