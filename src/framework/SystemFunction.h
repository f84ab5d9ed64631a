#pragma once

#include <windows.h>

#include "framework/SystemFolder.h"

namespace vantrel {

// An export of a system DLL, looked up by name so that the program still
// starts on systems that lack it; null there. A DLL not yet loaded is loaded
// from the system folder and kept for the run.
template <typename Function>
Function* SystemFunction(const wchar_t* module, const char* name) {
  HMODULE handle = GetModuleHandleW(module);
  if (!handle) handle = LoadLibraryW(SystemFilePath(module).c_str());
  // Through void*: an export's address has no type of its own.
  return handle ? reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(handle, name)))
                : nullptr;
}

}  // namespace vantrel
