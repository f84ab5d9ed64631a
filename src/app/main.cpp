#include <windows.h>

#include <cstdlib>

#include "Main/TMainFrm.h"
#include "framework/Application.h"
#include "framework/SystemFolder.h"
#include "texts/UiTexts.h"

namespace {

constexpr const wchar_t* kInstanceMutexName = L"Vantrel by quorvane";

}  // namespace

#if defined(__GNUC__) && !defined(__clang__)
// The compiler's own handler for a fatal exception prints the exception's
// demangled type name, which a program without a console never shows; this
// one ends the program the same way and spares the executable the demangler
// (about a tenth of its size).
namespace __gnu_cxx {
void __verbose_terminate_handler() { std::abort(); }
}  // namespace __gnu_cxx
#endif

// The start-up show command is not passed on: whatever a shortcut or a task
// asks for, the clock shows at its saved place and size (Application::Run).
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  vantrel::LimitLibrarySearchToSystemFolder();
  // The handle is kept for the whole run; the system closes it with the process.
  const HANDLE instanceMutex = CreateMutexW(nullptr, TRUE, kInstanceMutexName);
  if (GetLastError() != 0) {
    MessageBoxW(nullptr, L"" VANTREL_TEXT_SECOND_COPY, L"" VANTREL_TEXT_SHORT_TITLE,
                MB_OK | MB_ICONSTOP);
    return 1;
  }
  {
    vantrel::Application application;
    try {
      application.Initialize();
      application.SetTitle(VANTREL_TEXT_TITLE);
      application.CreateForm(vantrel::MainFrm);
      application.Run();
    } catch (...) {
      application.HandleException();
    }
  }
  ReleaseMutex(instanceMutex);
  return 0;
}
