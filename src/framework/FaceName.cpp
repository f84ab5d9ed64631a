/*
 * Copies a UTF-8 face name into a LOGFONTW, cut at whole characters so that the name and its
 * terminator fit the field.
 */
#include "framework/FaceName.h"

#include "framework/UnicodeText.h"
#include "framework/Utf8.h"

namespace vantrel {

void SetFaceName(LOGFONTW& font, std::string_view face) {
  const std::wstring wide = ToWide(CutToUtf16Units(face, LF_FACESIZE - 1));
  wide.copy(font.lfFaceName, LF_FACESIZE - 1);
  font.lfFaceName[wide.size()] = L'\0';
}

}  // namespace vantrel
