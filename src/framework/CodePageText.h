#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace vantrel {

// Texts between a code page (CP_ACP, CP_UTF8, ...) and UTF-16.
std::wstring ToWide(std::string_view text, UINT codePage);
std::string FromWide(std::wstring_view text, UINT codePage);

}  // namespace vantrel
