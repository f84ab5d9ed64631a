#include "framework/Shell.h"

#include <memory>
#include <type_traits>

#include "framework/UnicodeText.h"

namespace vantrel {
namespace {

struct LibraryFreer {
  void operator()(HMODULE module) const { FreeLibrary(module); }
};

}  // namespace

template <typename Function>
Function* Shell::Find(const char* name) {
  static const std::unique_ptr<std::remove_pointer_t<HMODULE>, LibraryFreer> library(
      LoadLibraryW(L"shell32.dll"));
  if (!library) return nullptr;
  // Through void*: an export's address has no type of its own.
  return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(library.get(), name)));
}

BOOL Shell::NotifyIcon(DWORD message, NOTIFYICONDATAW* data) {
  static const auto notify = Find<decltype(Shell_NotifyIconW)>("Shell_NotifyIconW");
  return notify ? notify(message, data) : FALSE;
}

void Shell::Open(std::string_view target) {
  static const auto execute = Find<decltype(ShellExecuteW)>("ShellExecuteW");
  if (execute) execute(nullptr, L"open", ToWide(target).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace vantrel
