#include "framework/Application.h"

#include <iterator>

#include "framework/ErrorText.h"
#include "framework/Exception.h"
#include "framework/TaskWindowLock.h"
#include "framework/UnicodeText.h"
#include "framework/Win32Form.h"
#include "framework/WindowClass.h"

namespace vantrel {
namespace {

Application* instance = nullptr;

// Closing the program's window, as a task list or a log-off does, closes the
// main form, so that the program ends rather than living on without windows.
void CloseMainForm() {
  if (!instance) return;
  if (Win32Form* form = instance->MainForm()) {
    form->Close();
  } else {
    instance->Terminate();
  }
}

LRESULT CALLBACK ApplicationWindowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      CloseMainForm();
      return 0;
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_ENDSESSION:
      if (wParam) CloseMainForm();
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

bool IsDialogWindow(HWND window) {
  wchar_t className[16] = {};
  GetClassNameW(window, className, static_cast<int>(std::size(className)));
  return lstrcmpW(className, L"#32770") == 0;
}

}  // namespace

Application::Application() : Component(nullptr) { instance = this; }

Application::~Application() {
  // Forms go before the application window they are owned by.
  while (!Components().empty()) delete Components().back();
  if (handle_) DestroyWindow(handle_);
  if (instance == this) instance = nullptr;
}

Application& App() { return *instance; }

void Application::Initialize() {
  static const WindowClass windowClass(L"VantrelApplication", ApplicationWindowProcedure);
  // The owner of the program's windows: zero-sized, in the middle of the
  // screen, and never shown. A tool window, so that neither the taskbar nor
  // the task switcher lists the program for it or for the clock it owns.
  const int x = GetSystemMetrics(SM_CXSCREEN) / 2;
  const int y = GetSystemMetrics(SM_CYSCREEN) / 2;
  handle_ = CreateWindowExW(WS_EX_TOOLWINDOW, windowClass.Name(), ToWide(title_).c_str(),
                            WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                            x, y, 0, 0, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

void Application::SetTitle(std::string title) {
  title_ = std::move(title);
  if (handle_) SetWindowTextOf(handle_, title_);
}

void Application::Run() {
  if (!mainForm_) return;
  // The start-up show command ("Run: Minimized" or "Maximized" of a shortcut,
  // start /min) is meant for a program's main window. The clock is a
  // borderless popup that is neither minimized nor maximized, so the command
  // is left unused. The system may apply it by itself to the first window
  // shown that looks like a main window (unowned, with a caption): the
  // application window, which is never shown, and not the clock it owns.
  mainForm_->Show();
  while (!terminated_) HandleMessage();
}

void Application::HandleMessage() {
  MSG message;
  const BOOL got = GetMessageW(&message, nullptr, 0, 0);
  if (got == 0 || got == -1) {
    terminated_ = true;
    return;
  }
  // A message sent while this one waited, such as a log-off, may have ended
  // the program: nothing posted before then runs any more.
  if (terminated_) return;
  const HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
  if (root && IsDialogWindow(root) && IsDialogMessageW(root, &message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

void Application::Terminate() {
  // Every message loop of the program stops at the flag, the modal ones
  // too, even where a loop not ours takes the quit message off the queue.
  terminated_ = true;
  // An open menu runs such a loop and would stay on the screen, offering
  // its items, until somebody closed it.
  EndMenu();
  PostQuitMessage(0);
}

void Application::HandleException() {
  try {
    throw;
  } catch (const Exception& error) {
    ShowException(error);
  } catch (...) {
    // Anything that is not one of our errors is shown as an empty message.
    ShowException(Exception(""));
  }
}

void Application::ShowException(const std::exception& error) {
  const auto* ours = dynamic_cast<const Exception*>(&error);
  const std::string text = ErrorDisplayText(ours ? ours->Message() : std::string());
  const TaskWindowLock lock;
  MessageBoxW(handle_, ToWide(text).c_str(), ToWide(title_).c_str(), MB_OK | MB_ICONSTOP);
}

}  // namespace vantrel
