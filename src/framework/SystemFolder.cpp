/*
 * Resolves file names inside the system folder and narrows where libraries load from. Newer kernel
 * calls are reached through SystemFunction, so older systems still run.
 */
#include "framework/SystemFolder.h"

#include <windows.h>

#include "framework/SystemFunction.h"

namespace vantrel {

std::wstring SystemFilePath(const wchar_t* file) {
  std::wstring path(MAX_PATH, L'\0');
  UINT length = GetSystemDirectoryW(path.data(), static_cast<UINT>(path.size()));
  // A buffer that is too small makes the call return the size it needs, terminating zero included.
  // The second call then returns the length without the zero, which is below the new size.
  if (length >= path.size()) {
    path.resize(length);
    length = GetSystemDirectoryW(path.data(), static_cast<UINT>(path.size()));
  }
  path.resize(length < path.size() ? length : 0);
  return path + L'\\' + file;
}

void StartSystemProgram(const wchar_t* file, const std::wstring& arguments) {
  const std::wstring program = SystemFilePath(file);
  // The program's own name comes first, quoted, as programs expect; the call
  // may write into the command line.
  std::wstring commandLine = L'"' + program + L"\" " + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                     nullptr, &startup, &process)) {
    // The process is not waited on, so both of its handles are closed at once.
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
  }
}

void LimitLibrarySearchToSystemFolder() {
  using SetDefaultDirectoriesFunction = BOOL WINAPI(DWORD);
  const auto setDefaultDirectories =
      SystemFunction<SetDefaultDirectoriesFunction>(L"kernel32.dll", "SetDefaultDllDirectories");
  constexpr DWORD kSearchSystem32 = 0x00000800;  // LOAD_LIBRARY_SEARCH_SYSTEM32
  // If the call is missing or fails, an empty DLL directory is set instead, which takes the
  // current folder out of the search order.
  if (setDefaultDirectories && setDefaultDirectories(kSearchSystem32)) return;
  using SetDirectoryFunction = BOOL WINAPI(const wchar_t*);
  const auto setDirectory =
      SystemFunction<SetDirectoryFunction>(L"kernel32.dll", "SetDllDirectoryW");
  if (setDirectory) setDirectory(L"");
}

}  // namespace vantrel
