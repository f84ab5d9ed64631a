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

// Where the system kept the file at `settingsPath` for an earlier version that
// ran without a manifest and was not allowed to write there: the same path
// without its drive, under "VirtualStore" in the user's local application
// data folder `localAppData`. Empty for a path that starts with no drive.
std::wstring VirtualStorePath(std::wstring_view settingsPath, std::wstring_view localAppData);

}  // namespace vantrel
