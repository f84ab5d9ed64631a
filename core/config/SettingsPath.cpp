#include "config/SettingsPath.h"

namespace vantrel {
namespace {

constexpr bool IsSeparator(wchar_t c) { return c == L'\\' || c == L':'; }

}  // namespace

std::wstring SettingsPathForModule(std::wstring_view modulePath) {
  std::wstring folder;
  const std::size_t at = modulePath.find_last_of(L"\\:");
  if (at != std::wstring_view::npos) {
    // A backslash is dropped unless it starts the path or follows "\" or ":",
    // so that a drive root keeps it.
    const bool keep = modulePath[at] == L':' || at == 0 || IsSeparator(modulePath[at - 1]);
    folder = std::wstring(modulePath.substr(0, keep ? at + 1 : at));
  }
  return folder + L"\\" + std::wstring(kSettingsFileName);
}

std::wstring VirtualStorePath(std::wstring_view settingsPath, std::wstring_view localAppData) {
  constexpr std::wstring_view kLongPathPrefix = L"\\\\?\\";
  if (settingsPath.starts_with(kLongPathPrefix)) settingsPath.remove_prefix(kLongPathPrefix.size());
  const bool drive = settingsPath.size() > 3 && settingsPath[1] == L':' && settingsPath[2] == L'\\';
  if (!drive || localAppData.empty()) return {};
  return std::wstring(localAppData) + L"\\VirtualStore" + std::wstring(settingsPath.substr(2));
}

}  // namespace vantrel
