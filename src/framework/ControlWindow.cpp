#include "framework/ControlWindow.h"

#include "framework/WindowDpi.h"

#include "framework/Application.h"

namespace vantrel {
namespace {

// A window property rather than GWLP_USERDATA: only windows of these classes
// carry it, so a lookup on any other window finds nothing.
constexpr const wchar_t* kObjectProperty = L"VantrelControlObject";

}  // namespace

LRESULT ControlWindow::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(handle_, message, wParam, lParam);
}

ControlWindow* ControlWindow::Lookup(HWND window) {
  return window ? static_cast<ControlWindow*>(GetPropW(window, kObjectProperty)) : nullptr;
}

LRESULT ControlWindow::Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                Factory make) {
  if (message == WM_NCCREATE) {
    try {
      std::unique_ptr<ControlWindow> control = make(window);
      if (!SetPropW(window, kObjectProperty, control.get())) return FALSE;
      static_cast<void>(control.release());  // owned by the window from now on
    } catch (...) {
      App().HandleException();
      return FALSE;  // the window is not created
    }
  }
  ControlWindow* control = Lookup(window);
  if (!control) return DefWindowProcW(window, message, wParam, lParam);
  // The object goes with the window's last message.
  std::unique_ptr<ControlWindow> dying;
  if (message == WM_NCDESTROY) {
    RemovePropW(window, kObjectProperty);
    dying.reset(control);
  }
  try {
    return control->WndProc(message, wParam, lParam);
  } catch (...) {
    App().HandleException();
    return 0;
  }
}

int ControlWindow::Scaled(int pixels) const { return ScaleForDpi(pixels, WindowDpi(handle_)); }

}  // namespace vantrel
