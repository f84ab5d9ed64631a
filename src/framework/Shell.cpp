#include "framework/Shell.h"

#include "framework/ComApartment.h"
#include "framework/SystemFunction.h"
#include "framework/UnicodeText.h"

namespace vantrel {

BOOL Shell::NotifyIcon(DWORD message, NOTIFYICONDATAW* data) {
  static const auto notify =
      SystemFunction<decltype(Shell_NotifyIconW)>(L"shell32.dll", "Shell_NotifyIconW");
  return notify ? notify(message, data) : FALSE;
}

void Shell::Open(std::string_view target) {
  static const auto execute =
      SystemFunction<decltype(ShellExecuteW)>(L"shell32.dll", "ShellExecuteW");
  // The shell may hand the target to a handler that needs COM on this thread.
  const ComApartment apartment;
  if (execute) execute(nullptr, L"open", ToWide(target).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace vantrel
