#pragma once

#include <windows.h>

#include <string_view>

namespace vantrel {

// Puts the face name `face` (UTF-8) into a font description: as much of it as
// the field holds, in whole characters.
void SetFaceName(LOGFONTW& font, std::string_view face);

}  // namespace vantrel
