// Looks at and pokes the windows of a running program for the end-to-end
// tests: `probe text TITLE` (each child's class and text), `probe title TITLE`
// (the window's own text), `probe items TITLE` (the list items of each combo
// box), `probe rect TITLE`, `probe client TITLE`, `probe close TITLE`,
// `probe endsession TITLE` (the messages of a log-off, to every top-level
// window of the program that shows TITLE), `probe menu` for the
// open popup menu's bounds, `probe monitors` for each monitor's bounds, and
// `probe acp` for the system's ANSI code page.
// Texts are read through the wide functions and printed in UTF-8, whatever
// the system's code page.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Utf8(const wchar_t* text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size > 0 ? size : 1), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
  utf8.resize(utf8.size() - 1);
  return utf8;
}

std::string TextOf(HWND window) {
  wchar_t text[1024] = {};
  GetWindowTextW(window, text, 1024);
  return Utf8(text);
}

std::string ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return Utf8(name);
}

// A dialog (message boxes are dialogs) first, so that a box does not lose to a
// hidden window of the same title.
HWND FindTopLevel(const wchar_t* title) {
  HWND window = FindWindowW(L"#32770", title);
  return window ? window : FindWindowW(nullptr, title);
}

BOOL CALLBACK PrintChild(HWND child, LPARAM) {
  std::printf("%s\t%s\n", ClassOf(child).c_str(), TextOf(child).c_str());
  return TRUE;
}

BOOL CALLBACK PrintItems(HWND child, LPARAM) {
  if (ClassOf(child) != "ComboBox" && ClassOf(child) != "COMBOBOX") return TRUE;
  const auto count = static_cast<int>(SendMessageW(child, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    wchar_t item[256] = {};
    if (SendMessageW(child, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0) >= 256) continue;
    SendMessageW(child, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item));
    std::printf("%d\t%s\n", GetDlgCtrlID(GetParent(child)), Utf8(item).c_str());
  }
  return TRUE;
}

// The top-level windows of one process, hidden ones too.
struct ProcessWindows {
  DWORD process;
  std::vector<HWND> windows;
};

BOOL CALLBACK CollectProcessWindow(HWND window, LPARAM found) {
  auto& list = *reinterpret_cast<ProcessWindows*>(found);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process == list.process) list.windows.push_back(window);
  return TRUE;
}

// A log-off asks every top-level window whether the session may end, then
// tells each that it ends; prints what the program answered.
void EndSession(HWND shown) {
  ProcessWindows program{0, {}};
  GetWindowThreadProcessId(shown, &program.process);
  EnumWindows(CollectProcessWindow, reinterpret_cast<LPARAM>(&program));
  bool mayEnd = true;
  for (HWND window : program.windows) {
    mayEnd = mayEnd && SendMessageW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF);
  }
  std::printf("%s\n", mayEnd ? "may end" : "refused");
  if (!mayEnd) return;
  for (HWND window : program.windows) SendMessageW(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
}

BOOL CALLBACK PrintMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (!GetMonitorInfoW(monitor, &info)) return TRUE;
  std::printf("%ld %ld %ld %ld\n", info.rcMonitor.left, info.rcMonitor.top, info.rcMonitor.right,
              info.rcMonitor.bottom);
  return TRUE;
}

}  // namespace

int main() {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (argc == 2 && lstrcmpW(argv[1], L"acp") == 0) {
    std::printf("%u\n", GetACP());
    return 0;
  }
  if (argc == 2 && lstrcmpW(argv[1], L"monitors") == 0) {
    return EnumDisplayMonitors(nullptr, nullptr, PrintMonitor, 0) ? 0 : 1;
  }
  if (argc == 2 && lstrcmpW(argv[1], L"menu") == 0) {
    const HWND menu = FindWindowW(L"#32768", nullptr);
    if (!menu || !IsWindowVisible(menu)) return 1;
    RECT bounds{};
    GetWindowRect(menu, &bounds);
    std::printf("%ld %ld %ld %ld\n", bounds.left, bounds.top, bounds.right, bounds.bottom);
    return 0;
  }
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: probe text|title|items|rect|client|close|endsession TITLE, "
                 "probe menu, probe monitors, probe acp\n");
    return 2;
  }
  const HWND window = FindTopLevel(argv[2]);
  if (!window) return 1;
  const std::wstring command = argv[1];
  if (command == L"text") {
    EnumChildWindows(window, PrintChild, 0);
  } else if (command == L"title") {
    std::printf("%s\n", TextOf(window).c_str());
  } else if (command == L"items") {
    EnumChildWindows(window, PrintItems, 0);
  } else if (command == L"rect") {
    RECT bounds{};
    GetWindowRect(window, &bounds);
    std::printf("%ld %ld %ld %ld visible=%d enabled=%d exstyle=%08lx\n", bounds.left, bounds.top,
                bounds.right, bounds.bottom, IsWindowVisible(window) ? 1 : 0,
                IsWindowEnabled(window) ? 1 : 0,
                static_cast<unsigned long>(GetWindowLongW(window, GWL_EXSTYLE)));
  } else if (command == L"client") {
    RECT client{};
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    std::printf("%ld %ld %ld %ld\n", origin.x, origin.y, origin.x + client.right,
                origin.y + client.bottom);
  } else if (command == L"close") {
    PostMessageW(window, WM_CLOSE, 0, 0);
  } else if (command == L"endsession") {
    EndSession(window);
  } else {
    return 2;
  }
  return 0;
}
