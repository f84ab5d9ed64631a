/*
 * Lists font faces and sizes through GDI and makes fonts from face names. Each enumeration
 * callback appends to a vector passed as the LPARAM and returns 1, so enumeration runs to the end.
 * Queries use DEFAULT_CHARSET, so a face can come back once per character set, and
 * UniqueSortedFaces then folds the repeats. Raster sizes are looked up on the screen first, and on
 * the default printer only when the screen yields none.
 */
#include "framework/FontEnumeration.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <type_traits>

#include "Pref/FontSizeList.h"
#include "framework/FaceName.h"
#include "framework/ScreenFontHeight.h"
#include "framework/UnicodeText.h"
#include "framework/WindowDC.h"

namespace vantrel {
namespace {

using CreatedDC = std::unique_ptr<std::remove_pointer_t<HDC>, decltype(&DeleteDC)>;

// TrueType is tested first, so a face that has both the TrueType and the device bit counts as
// TrueType. A face with none of the three bits counts as vector.
FontFaceKind KindOf(DWORD fontType) {
  if (fontType & TRUETYPE_FONTTYPE) return FontFaceKind::kTrueType;
  if (fontType & DEVICE_FONTTYPE) return FontFaceKind::kDevice;
  if (fontType & RASTER_FONTTYPE) return FontFaceKind::kRaster;
  return FontFaceKind::kVector;
}

int CALLBACK CollectFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD fontType, LPARAM context) {
  reinterpret_cast<std::vector<FontFace>*>(context)->push_back(
      {ToUtf8(font->lfFaceName), KindOf(fontType)});
  return 1;
}

int CALLBACK CollectRasterCell(const LOGFONTW*, const TEXTMETRICW* metric, DWORD fontType,
                               LPARAM context) {
  if (fontType & RASTER_FONTTYPE) {
    // Only raster entries supply cell heights, because scalable entries have no fixed height.
    reinterpret_cast<std::vector<RasterCell>*>(context)->push_back(
        {metric->tmHeight, metric->tmInternalLeading});
  }
  return 1;
}

LOGFONTW FaceQuery(const std::string& face) {
  LOGFONTW query{};
  query.lfCharSet = DEFAULT_CHARSET;
  SetFaceName(query, face);
  return query;
}

std::vector<int> RasterSizesOn(HDC dc, const std::string& face) {
  if (!dc) return {};
  LOGFONTW query = FaceQuery(face);
  std::vector<RasterCell> cells;
  EnumFontFamiliesExW(dc, &query, &CollectRasterCell, reinterpret_cast<LPARAM>(&cells), 0);
  return RasterPointSizes(cells, GetDeviceCaps(dc, LOGPIXELSY));
}

CreatedDC DefaultPrinterDC() {
  // "name,driver,port" of the default printer.
  wchar_t device[512] = {};
  GetProfileStringW(L"windows", L"device", L"", device, static_cast<DWORD>(std::size(device)));
  std::wstring name(device);
  // Keeps the text before the first comma; with no comma the whole string stays. An empty entry
  // gives a null DC.
  name = name.substr(0, name.find(L','));
  // A null pointer held by the unique_ptr is never passed to DeleteDC.
  return CreatedDC(name.empty() ? nullptr : CreateDCW(nullptr, name.c_str(), nullptr, nullptr),
                   &DeleteDC);
}

bool LessForList(std::string_view a, std::string_view b) {
  return lstrcmpiW(ToWide(a).c_str(), ToWide(b).c_str()) < 0;
}

}  // namespace

std::vector<FontFace> ScreenFontFaces() {
  const WindowDC screen(nullptr);
  LOGFONTW query = FaceQuery("");
  std::vector<FontFace> reported;
  EnumFontFamiliesExW(screen.Get(), &query, &CollectFace, reinterpret_cast<LPARAM>(&reported), 0);
  return UniqueSortedFaces(reported, &LessForList);
}

std::vector<int> FontSizesFor(const FontFace& face) {
  if (IsScalable(face.kind)) return {kScalableFontSizes.begin(), kScalableFontSizes.end()};
  std::vector<int> sizes = RasterSizesOn(WindowDC(nullptr).Get(), face.name);
  if (sizes.empty()) sizes = RasterSizesOn(DefaultPrinterDC().get(), face.name);
  return sizes;
}

HFONT CreateScreenFont(const std::string& face, int points) {
  LOGFONTW font = FaceQuery(face);
  // A negative height asks for that character height, not the cell height.
  font.lfHeight = -ScreenFontHeight(points);
  return CreateFontIndirectW(&font);
}

HFONT CreateFaceFontLike(HFONT like, const std::string& face) {
  LOGFONTW font{};
  GetObjectW(like, sizeof font, &font);
  // The charset of `like` is dropped, so that a face of another script is not swapped for one that
  // matches the old charset.
  font.lfCharSet = DEFAULT_CHARSET;
  SetFaceName(font, face);
  return CreateFontIndirectW(&font);
}

bool HasGlyphsFor(HDC dc, std::wstring_view text) {
  constexpr WORD kMissing = 0xFFFF;
  std::vector<WORD> glyphs(text.size());
  const DWORD found = GetGlyphIndicesW(dc, text.data(), static_cast<int>(text.size()),
                                       glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
  // A GDI failure counts as missing glyphs.
  return found != GDI_ERROR && std::find(glyphs.begin(), glyphs.end(), kMissing) == glyphs.end();
}

}  // namespace vantrel
