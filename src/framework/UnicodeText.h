#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace vantrel {

// The program's texts are UTF-8; Windows takes and gives UTF-16. These two
// convert at that boundary. A malformed sequence on either side becomes
// U+FFFD.
std::wstring ToWide(std::string_view utf8);
std::string ToUtf8(std::wstring_view wide);

// A window's text, read and set through the wide functions.
std::string WindowTextOf(HWND window);
void SetWindowTextOf(HWND window, std::string_view text);

}  // namespace vantrel
