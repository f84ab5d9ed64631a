#pragma once

#include <string>
#include <string_view>

namespace vantrel {

inline constexpr std::wstring_view kSettingsFileName = L"zuvirozo.ini";

// The settings file beside the executable at `modulePath` (UTF-16 on
// Windows): the folder part of the path (a drive root keeps its backslash),
// "\" and the file name. Separators are ASCII, so no unit of another
// character, in any script, is ever taken for one.
std::wstring SettingsPathForModule(std::wstring_view modulePath);

}  // namespace vantrel
