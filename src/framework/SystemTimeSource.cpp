#include "framework/SystemTimeSource.h"

#include <windows.h>

#include "framework/SystemFunction.h"

namespace vantrel {
namespace {

// The system time to the microsecond where the system has it (Windows 8 on);
// the older call advances only with the timer interrupt, every 15.6 ms.
void ReadSystemTime(FILETIME* now) {
  using PreciseTime = VOID WINAPI(LPFILETIME);
  static const auto precise =
      SystemFunction<PreciseTime>(L"kernel32.dll", "GetSystemTimePreciseAsFileTime");
  if (precise) {
    precise(now);
  } else {
    GetSystemTimeAsFileTime(now);
  }
}

}  // namespace

LocalDateTime SystemTimeSource::Now() {
  FILETIME universal;
  ReadSystemTime(&universal);
  // By the zone's bias at this moment, as the system's own local time is.
  FILETIME local;
  SYSTEMTIME now;
  if (!FileTimeToLocalFileTime(&universal, &local) || !FileTimeToSystemTime(&local, &now)) {
    GetLocalTime(&now);
  }
  return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond, now.wMilliseconds};
}

SystemTimeSource& SystemTimeSource::Instance() {
  static SystemTimeSource instance;
  return instance;
}

}  // namespace vantrel
