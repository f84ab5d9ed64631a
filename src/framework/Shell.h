#pragma once

#include <windows.h>
#include <shellapi.h>

#include <string_view>

namespace vantrel {

// The shell functions the program uses, from shell32.dll loaded on first use
// and kept until the program ends: loading it with its companions is a good
// part of a start, and the clock needs none of it until it has been drawn.
class Shell {
 public:
  // Shell_NotifyIconW; FALSE when the shell library is missing.
  static BOOL NotifyIcon(DWORD message, NOTIFYICONDATAW* data);
  // Opens `target` (such as an address, UTF-8) the way the shell opens it.
  static void Open(std::string_view target);
};

}  // namespace vantrel
