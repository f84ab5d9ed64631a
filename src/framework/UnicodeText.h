#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

// The program's texts are UTF-8; Windows takes and gives UTF-16, and files
// may hold texts in another code page (CP_ACP, ...). These convert at those
// boundaries; a malformed sequence becomes U+FFFD.
std::wstring ToWide(std::string_view text, UINT codePage = CP_UTF8);
std::string FromWide(std::wstring_view text, UINT codePage);
inline std::string ToUtf8(std::wstring_view text) { return FromWide(text, CP_UTF8); }

// The text in `codePage`, or nothing when that code page cannot hold it: a
// text that would read back as another (a character left out, replaced or
// taken for a look-alike) is never made.
std::optional<std::string> FromWideExactly(std::wstring_view text, UINT codePage);

// A window's text, read and set through the wide functions.
std::string WindowTextOf(HWND window);
void SetWindowTextOf(HWND window, std::string_view text);

}  // namespace vantrel
