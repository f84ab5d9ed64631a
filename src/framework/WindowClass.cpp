/*
 * Registers a window class for the running module on construction and unregisters it by name on
 * destruction.
 */
#include "framework/WindowClass.h"

namespace vantrel {

WindowClass::WindowClass(const wchar_t* name, WNDPROC procedure, UINT style, HCURSOR cursor,
                         HICON icon)
    : name_(name) {
  WNDCLASSW windowClass{};
  windowClass.style = style;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = cursor;
  windowClass.hIcon = icon;
  windowClass.lpszClassName = name;
  // The atom is zero when registration fails, and the destructor then skips unregistering.
  atom_ = RegisterClassW(&windowClass);
}

WindowClass::~WindowClass() {
  if (atom_) UnregisterClassW(name_, GetModuleHandleW(nullptr));
}

}  // namespace vantrel
