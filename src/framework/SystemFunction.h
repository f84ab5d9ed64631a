#pragma once

#include <windows.h>

namespace vantrel {

// An export of a system DLL that the process has loaded, looked up by name so
// that the program still starts on systems that lack it; null there.
template <typename Function>
Function* SystemFunction(const char* module, const char* name) {
  // Through void*: an export's address has no type of its own.
  return reinterpret_cast<Function*>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA(module), name)));
}

}  // namespace vantrel
