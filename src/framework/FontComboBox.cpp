/*
 * Draws an owner-drawn drop-down list of screen font faces and shows a preview popup while the
 * list is open. The faces are read once at construction and added to the box in the same order on
 * WM_CREATE, so a list index is also an index into faces_. DrawItem paints a kind glyph and the
 * name, and while the preview is visible it moves the preview to the highlighted entry. The
 * drop-down and close-up notifications show and hide the preview. Selection changes, whether made
 * by the user or by SetSelectedFont, reach onChange through Announce.
 */
#include "framework/FontComboBox.h"

#include "Pref/ItemMatch.h"
#include "framework/FontEnumeration.h"
#include "framework/FontPreview.h"
#include "framework/GdiObject.h"
#include "framework/ListItemPainter.h"
#include "framework/WindowClass.h"
#include "framework/UnicodeText.h"
#include "framework/WindowDpi.h"

namespace vantrel {
namespace {

// The glyph column's width at 96 dpi. The widest glyph, the printer body, spans 13 pixels.
constexpr int kGlyphWidth = 13;

// A letter T, 8 x 8 pixels at 96 dpi, from its top-left corner.
void DrawLetterT(HDC dc, int left, int top, COLORREF color, int dpi) {
  const auto scaled = [dpi](int pixels) { return ScaleForDpi(pixels, dpi); };
  const GdiObject<HBRUSH> brush(CreateSolidBrush(color));
  const RECT bar{left, top, left + scaled(8), top + scaled(2)};
  const RECT stem{left + scaled(3), top, left + scaled(5), top + scaled(8)};
  FillRect(dc, &bar, brush.Get());
  FillRect(dc, &stem, brush.Get());
}

// Two overlapping Ts for TrueType, a small printer for device faces.
void DrawFaceGlyph(HDC dc, const RECT& area, FontFaceKind kind, int dpi) {
  const auto scaled = [dpi](int pixels) { return ScaleForDpi(pixels, dpi); };
  // Centres a glyph about 12 pixels tall. With area top 0 and bottom 30 at 96 dpi, top is 9 and
  // the drawn pixels lie between 10 and 21.
  const int top = (area.top + area.bottom) / 2 - scaled(6);
  if (kind == FontFaceKind::kTrueType) {
    DrawLetterT(dc, area.left, top + scaled(1), RGB(128, 128, 128), dpi);
    DrawLetterT(dc, area.left + scaled(4), top + scaled(4), RGB(0, 0, 0), dpi);
  } else {
    const RECT paper{area.left + scaled(3), top + scaled(1), area.left + scaled(10),
                     top + scaled(6)};
    const RECT body{area.left, top + scaled(5), area.left + scaled(13), top + scaled(11)};
    FrameRect(dc, &paper, GetSysColorBrush(COLOR_WINDOWTEXT));
    FillRect(dc, &body, GetSysColorBrush(COLOR_BTNSHADOW));
    FrameRect(dc, &body, GetSysColorBrush(COLOR_WINDOWTEXT));
  }
}

}  // namespace

const wchar_t* FontComboBox::Register() {
  static const WindowClass windowClass(kClassName, &Procedure<FontComboBox>);
  return windowClass.Name();
}

FontComboBox::FontComboBox(HWND handle)
    : HostedComboBox(handle, CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS),
      faces_(ScreenFontFaces()),
      preview_(FontPreview::Create()) {}

LRESULT FontComboBox::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = HostedComboBox::WndProc(message, wParam, lParam);
  // Items are added only after the base handling has created the control, and in faces_ order,
  // which SelectedFace and DrawItem rely on.
  if (message == WM_CREATE && result == 0) {
    for (const FontFace& face : faces_) AddItem(face.name);
  }
  return result;
}

void FontComboBox::SetSelectedFont(const std::string& name) {
  const int index = ItemIndex();
  const std::vector<std::string> names = Items();
  const FaceSelection selection =
      FaceSelectionFor(names, index < 0 ? std::nullopt : std::optional<std::size_t>(index), name);
  if (!selection.changes) return;
  SetItemIndex(selection.index ? static_cast<int>(*selection.index) : -1);
  Announce();
}

std::optional<FontFace> FontComboBox::SelectedFace() const {
  const int index = ItemIndex();
  if (index < 0 || static_cast<std::size_t>(index) >= faces_.size()) return std::nullopt;
  return faces_[static_cast<std::size_t>(index)];
}

std::string FontComboBox::GetSelectedFont() const {
  const auto face = SelectedFace();
  return face ? face->name : std::string();
}

void FontComboBox::Announce() {
  if (onChange) onChange();
}

void FontComboBox::ShowPreview() {
  FontPreview* preview = FontPreview::FromHandle(preview_.Get());
  if (!preview) return;
  RECT list;
  // The dropped list's rectangle comes back in screen coordinates, which is what ShowBeside
  // expects.
  SendMessageW(Combo(), CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&list));
  preview->ShowBeside(list);
}

void FontComboBox::ComboNotified(WORD notification) {
  FontPreview* preview = FontPreview::FromHandle(preview_.Get());
  switch (notification) {
    case CBN_SELCHANGE:
      Announce();
      break;
    case CBN_DROPDOWN:
      // Opening the list starts the preview on the face already chosen. Later highlight moves are
      // followed in DrawItem.
      if (preview) preview->SetFace(GetSelectedFont());
      ShowPreview();
      break;
    case CBN_CLOSEUP:
      if (preview) preview->Hide();
      break;
    default:
      break;
  }
}

void FontComboBox::DrawItem(const DRAWITEMSTRUCT& item) {
  ListItemPainter painter(item, Font());
  // When the box is empty or nothing is selected, itemID is -1 seen as an unsigned value, and this
  // check stops that case as well.
  if (item.itemID >= faces_.size()) return;
  const FontFace& face = faces_[item.itemID];
  const int dpi = WindowDpi(Handle());
  const RECT glyph = painter.TakeLeft(ScaleForDpi(kGlyphWidth, dpi));
  if (HasFaceGlyph(face.kind)) DrawFaceGlyph(item.hDC, glyph, face.kind, dpi);
  // A name the box's font has no glyphs for (a Korean face in a Japanese
  // font) is drawn in its own face, which has them; others stay in the box's
  // font, which keeps symbol faces' names readable.
  GdiObject<HFONT> ownFace;
  if (!HasGlyphsFor(item.hDC, ToWide(face.name)))
    ownFace.Reset(CreateFaceFontLike(Font(), face.name));
  painter.DrawText(face.name, ownFace.Get());
  // The highlighted entry of the open list is the one previewed.
  const bool inList = (item.itemState & ODS_COMBOBOXEDIT) == 0;
  FontPreview* preview = FontPreview::FromHandle(preview_.Get());
  // The visibility test keeps repaints made while the list is closed from showing the preview
  // again.
  if (inList && painter.Selected() && preview && IsWindowVisible(preview_.Get())) {
    preview->SetFace(face.name);
    ShowPreview();
  }
}

}  // namespace vantrel
