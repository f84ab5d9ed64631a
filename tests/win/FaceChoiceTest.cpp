// A face not offered in the Japanese character set, chosen in Preferences, is the face the
// digits are drawn in, and its name reads in the face box. Run under the
// ANSI code pages 932 and 949 (VANTREL_LOCALE names the locale).
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ClockFixture.h"
#include "Pref/TPrefFrm.h"
#include "framework/FontComboBox.h"
#include "framework/GdiObject.h"
#include "framework/Label.h"
#include "framework/MemoryDC.h"
#include "framework/SelectedObject.h"
#include "framework/UnicodeText.h"
#include "framework/Win32Color.h"

namespace vantrel {
namespace {

// Pixels of a rectangle, row by row.
struct Ink {
  int width = 0;
  std::vector<std::uint32_t> pixels;
  bool operator==(const Ink&) const = default;
};

// A 32-bit top-down bitmap with a memory DC to draw into, filled with one
// colour.
class Canvas final {
 public:
  Canvas(int width, int height, COLORREF fill) : width_(width), height_(height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    bitmap_.Reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    bits_ = static_cast<const std::uint32_t*>(bits);
    selected_.emplace(dc_.Get(), bitmap_.Get());
    const GdiObject<HBRUSH> brush(CreateSolidBrush(fill));
    const RECT all{0, 0, width, height};
    FillRect(dc_.Get(), &all, brush.Get());
    background_ = Pixel(0, 0);
  }

  HDC Dc() const { return dc_.Get(); }
  std::uint32_t Pixel(int x, int y) const {
    GdiFlush();
    return bits_[y * width_ + x];
  }

  // The pixels of the smallest rectangle that holds every pixel other than
  // the fill, of the columns from `fromColumn` on.
  vantrel::Ink Ink(int fromColumn = 0) const {
    int left = width_, top = height_, right = -1, bottom = -1;
    for (int y = 0; y < height_; ++y) {
      for (int x = fromColumn; x < width_; ++x) {
        if (Pixel(x, y) == background_) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    vantrel::Ink ink{right - left + 1, {}};
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) ink.pixels.push_back(Pixel(x, y));
    }
    return ink;
  }
  // The first column, from the right, of the right-most ink `width` wide.
  int ColumnsOfRightmostInk(int width) const {
    for (int x = width_ - 1; x >= 0; --x) {
      for (int y = 0; y < height_; ++y) {
        if (Pixel(x, y) != background_) return x - width + 1;
      }
    }
    return 0;
  }

 private:
  int width_;
  int height_;
  MemoryDC dc_{nullptr};
  GdiObject<HBITMAP> bitmap_;
  std::optional<SelectedObject> selected_;
  const std::uint32_t* bits_ = nullptr;
  std::uint32_t background_ = 0;
};

int CALLBACK KeepCharset(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<std::optional<BYTE>*>(found) = font->lfCharSet;
  return 0;
}

// The character set that `face` is offered in first, of `charset` (any when
// DEFAULT_CHARSET), or none when the face is not offered in it.
std::optional<BYTE> EnumeratedCharset(const std::string& face, BYTE charset = DEFAULT_CHARSET) {
  LOGFONTW query{};
  query.lfCharSet = charset;
  const std::wstring wide = ToWide(face);
  wide.copy(query.lfFaceName, LF_FACESIZE - 1);
  std::optional<BYTE> found;
  const HDC screen = GetDC(nullptr);
  EnumFontFamiliesExW(screen, &query, &KeepCharset, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return found;
}

// A font of `face` in the character set it is offered in, as `like` in all else.
GdiObject<HFONT> FaceFont(const std::string& face, LOGFONTW like) {
  like.lfCharSet = EnumeratedCharset(face).value_or(DEFAULT_CHARSET);
  const std::wstring wide = ToWide(face);
  wide.copy(like.lfFaceName, LF_FACESIZE - 1);
  like.lfFaceName[wide.size()] = L'\0';
  return GdiObject<HFONT>(CreateFontIndirectW(&like));
}

bool HasEveryGlyph(HDC dc, std::wstring_view text) {
  std::vector<WORD> glyphs(text.size());
  if (GetGlyphIndicesW(dc, text.data(), static_cast<int>(text.size()), glyphs.data(),
                       GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR) {
    return false;
  }
  for (const WORD glyph : glyphs) {
    if (glyph == 0xFFFF) return false;
  }
  return true;
}

std::string AppliedFace(HDC dc) {
  wchar_t face[LF_FACESIZE] = {};
  GetTextFaceW(dc, LF_FACESIZE, face);
  return ToUtf8(face);
}

class FaceChoice : public ClockFixture {
 protected:
  void TearDown() override {
    dialog_.reset();
    MainFrm = nullptr;
    ClockFixture::TearDown();
  }

  TPrefFrm& OpenPreferences() {
    WriteSettings("[System]\r\nLastPositX=100\r\nLastPositY=50\r\nDispFontSize=20\r\n");
    RestartClock();
    MainFrm = &Clock();
    dialog_ = std::make_unique<TPrefFrm>(&application_);
    return *dialog_;
  }

  // The first of `names` that the face box lists.
  std::string Listed(const TPrefFrm& dialog, std::initializer_list<const char*> names) {
    for (const std::string& item : dialog.fontName->Items()) {
      for (const char* name : names) {
        if (item == name) return item;
      }
    }
    return {};
  }

  std::unique_ptr<TPrefFrm> dialog_;
};

struct FaceCase {
  const char* kind;
  // Its names: in Korean, and in English (which a system in another language lists).
  std::initializer_list<const char*> names;
};
const FaceCase kFaces[] = {
    {"a Korean face", {"나눔고딕", "NanumGothic"}},
    {"a Latin face", {"DejaVu Sans", "Tahoma"}},
};

TEST_F(FaceChoice, RunsUnderTheCodePageOfItsLocale) {
  const char* locale = std::getenv("VANTREL_LOCALE");
  const bool korean = locale && std::string_view(locale).starts_with("ko_KR");
  EXPECT_EQ(GetACP(), korean ? 949u : 932u);
}

TEST_F(FaceChoice, TheDigitsAreDrawnInTheChosenFace) {
  for (const FaceCase& face : kFaces) {
    TPrefFrm& dialog = OpenPreferences();
    const std::string name = Listed(dialog, face.names);
    ASSERT_FALSE(name.empty()) << face.kind << " is not installed (scripts/install-deps.sh)";
    dialog.fontName->SetSelectedFont(name);
    dialog.HSNeoBtn1Click();  // Ok
    ASSERT_EQ(MainFrm->dispFontName, name);
    // A face that a request for Shift-JIS would not give.
    EXPECT_FALSE(EnumeratedCharset(name, SHIFTJIS_CHARSET)) << name;

    const Label& digits = *MainFrm->timeText;
    const COLORREF fill = ColorRefFor(digits.Color());
    Canvas drawn(MainFrm->Width(), MainFrm->Height(), fill);
    MainFrm->timeText->Paint(drawn.Dc());

    // The same text drawn directly in the face, in a character set it has.
    LOGFONTW like{};
    like.lfHeight = -digits.Font().height;
    like.lfWeight = digits.Font().bold ? FW_BOLD : FW_NORMAL;
    like.lfUnderline = digits.Font().underline;
    like.lfQuality = NONANTIALIASED_QUALITY;
    const GdiObject<HFONT> font = FaceFont(name, like);
    Canvas expected(MainFrm->Width(), MainFrm->Height(), fill);
    {
      const SelectedObject selected(expected.Dc(), font.Get());
      ASSERT_EQ(AppliedFace(expected.Dc()), name) << face.kind;
      SetBkMode(expected.Dc(), TRANSPARENT);
      SetTextColor(expected.Dc(), ColorRefFor(digits.Font().color));
      const std::wstring text = ToWide(digits.Caption());
      TextOutW(expected.Dc(), digits.Left(), digits.Top(), text.c_str(),
               static_cast<int>(text.size()));
    }
    EXPECT_TRUE(drawn.Ink() == expected.Ink()) << face.kind << ": " << name;
    dialog_.reset();
  }
}

// The box draws each name on one line after the face's glyph; a name reads
// when its pixels are those of the name drawn in a font that has all its
// characters: the box's own font when it has them, else the face itself.
TEST_F(FaceChoice, TheFaceBoxShowsTheNamesInTheirScript) {
  TPrefFrm& dialog = OpenPreferences();
  FontComboBox& box = *dialog.fontName;
  const HFONT boxFont = reinterpret_cast<HFONT>(SendMessageW(box.Combo(), WM_GETFONT, 0, 0));
  LOGFONTW like{};
  GetObjectW(boxFont, sizeof like, &like);
  RECT field;
  GetClientRect(box.Combo(), &field);
  const int height =
      static_cast<int>(SendMessageW(box.Combo(), CB_GETITEMHEIGHT, 0, 0));  // a list item's
  const std::vector<std::string> names = box.Items();
  for (const FaceCase& face : kFaces) {
    const std::string name = Listed(dialog, face.names);
    ASSERT_FALSE(name.empty()) << face.kind;
    const auto index =
        static_cast<UINT>(std::find(names.begin(), names.end(), name) - names.begin());
    Canvas drawn(field.right, height, GetSysColor(COLOR_WINDOW));
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_COMBOBOX;
    item.itemID = index;
    item.itemAction = ODA_DRAWENTIRE;
    item.hwndItem = box.Combo();
    item.hDC = drawn.Dc();
    item.rcItem = {0, 0, field.right, height};
    SendMessageW(box.Handle(), WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&item));

    const std::wstring text = ToWide(name);
    Canvas expected(field.right, height, GetSysColor(COLOR_WINDOW));
    GdiObject<HFONT> own;
    HFONT font = boxFont;
    {
      const SelectedObject selected(expected.Dc(), boxFont);
      if (!HasEveryGlyph(expected.Dc(), text)) {
        own = FaceFont(name, like);
        font = own.Get();
      }
    }
    const SelectedObject selected(expected.Dc(), font);
    ASSERT_TRUE(HasEveryGlyph(expected.Dc(), text)) << name;
    SetBkMode(expected.Dc(), TRANSPARENT);
    SetTextColor(expected.Dc(), GetSysColor(COLOR_WINDOWTEXT));
    RECT place{0, 0, field.right, height};
    DrawTextW(expected.Dc(), text.c_str(), -1, &place, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    // The name's own ink: as wide as drawn alone, at the right of what the box drew.
    const Ink alone = expected.Ink();
    EXPECT_TRUE(drawn.Ink(drawn.ColumnsOfRightmostInk(alone.width)) == alone)
        << face.kind << ": " << name;
  }
}

}  // namespace
}  // namespace vantrel
