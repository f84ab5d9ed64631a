/*
 * Tells whether the program runs under Wine by asking once whether ntdll.dll exports
 * `wine_get_version`.
 */
#include "config/RunsUnderWine.h"

#include "framework/SystemFunction.h"

namespace vantrel {

bool RunsUnderWine() {
  // The lookup runs once; later calls return the cached answer.
  static const bool wine =
      SystemFunction<const char*()>(L"ntdll.dll", "wine_get_version") != nullptr;
  return wine;
}

}  // namespace vantrel
