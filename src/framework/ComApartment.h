#pragma once

#include <windows.h>

namespace vantrel {

// COM initialized on this thread as a single-threaded apartment, without the
// old DDE of OLE 1, for as long as the object lives; what the shell asks of a
// thread before ShellExecute. COM is loaded from the system folder on first
// use, so a start that never needs it does not pay for it.
class ComApartment final {
 public:
  ComApartment();
  ~ComApartment();
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

  // False when COM could not be initialized as asked (the thread already
  // runs another apartment, or COM is missing); callers carry on without.
  bool Initialized() const { return initialized_; }

 private:
  bool initialized_ = false;
};

}  // namespace vantrel
