#include "framework/Timer.h"

#include <map>

#include "framework/Application.h"
#include "framework/SystemFunction.h"

namespace vantrel {
namespace {

// The running timers by the system's ids.
std::map<UINT_PTR, Timer*>& Running() {
  static std::map<UINT_PTR, Timer*> timers;
  return timers;
}

// Arms a thread timer, or re-arms the one with this id. Not coalesced with
// other timers where the system can be asked so (Windows 8 on): a clock's
// ticks are due at set moments, not thereabouts.
UINT_PTR ArmThreadTimer(UINT_PTR id, unsigned intervalMs, TIMERPROC procedure) {
  using CoalescableTimer = UINT_PTR WINAPI(HWND, UINT_PTR, UINT, TIMERPROC, ULONG);
  static const auto setCoalescable =
      SystemFunction<CoalescableTimer>(L"user32.dll", "SetCoalescableTimer");
  constexpr ULONG kNoCoalescing = 0xFFFFFFFF;  // TIMERV_NO_COALESCING
  return setCoalescable ? setCoalescable(nullptr, id, intervalMs, procedure, kNoCoalescing)
                        : SetTimer(nullptr, id, intervalMs, procedure);
}

}  // namespace

Timer::Timer(Component* owner, unsigned intervalMs) : Component(owner), intervalMs_(intervalMs) {
  Start();
}

Timer::~Timer() { Stop(); }

void Timer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Stop();
  if (enabled_) Start();
}

void Timer::SetInterval(unsigned intervalMs) {
  intervalMs_ = intervalMs;
  if (id_) Start();
}

void Timer::Start() {
  // Given the id of a running timer, the system arms that one anew.
  const UINT_PTR id = ArmThreadTimer(id_, intervalMs_, &Timer::Fire);
  if (id == id_) return;
  Stop();
  id_ = id;
  if (id_) Running()[id_] = this;
}

void Timer::Stop() {
  if (!id_) return;
  KillTimer(nullptr, id_);
  Running().erase(id_);
  id_ = 0;
}

void CALLBACK Timer::Fire(HWND, UINT, UINT_PTR id, DWORD) {
  const auto running = Running().find(id);
  if (running == Running().end() || !running->second->onTimer) return;
  try {
    running->second->onTimer();
  } catch (...) {
    App().HandleException();
  }
}

}  // namespace vantrel
