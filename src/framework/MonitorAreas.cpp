/*
 * Collects each display monitor's full and work rectangles by enumerating monitors with a callback
 * that appends to a vector passed through the LPARAM.
 */
#include "framework/MonitorAreas.h"

#include <windows.h>

namespace vantrel {
namespace {

ScreenArea AreaOf(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  // A monitor whose information cannot be read is skipped; returning TRUE keeps the enumeration
  // going.
  if (GetMonitorInfoW(monitor, &info)) {
    reinterpret_cast<std::vector<MonitorArea>*>(list)->push_back(
        {AreaOf(info.rcMonitor), AreaOf(info.rcWork)});
  }
  return TRUE;
}

}  // namespace

std::vector<MonitorArea> MonitorAreas() {
  std::vector<MonitorArea> monitors;
  EnumDisplayMonitors(nullptr, nullptr, &AddMonitor, reinterpret_cast<LPARAM>(&monitors));
  return monitors;
}

}  // namespace vantrel
