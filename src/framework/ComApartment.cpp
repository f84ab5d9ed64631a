/*
 * Ties COM's per-thread initialization to the object's lifetime, calling CoInitializeEx and
 * CoUninitialize through functions looked up in ole32.dll.
 */
#include "framework/ComApartment.h"

#include <objbase.h>

#include "framework/SystemFunction.h"

namespace vantrel {

ComApartment::ComApartment() {
  static const auto initialize =
      SystemFunction<decltype(CoInitializeEx)>(L"ole32.dll", "CoInitializeEx");
  // S_FALSE (initialized alike before) counts too: it must be balanced.
  initialized_ = initialize &&
                 SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
}

ComApartment::~ComApartment() {
  static const auto uninitialize =
      SystemFunction<decltype(CoUninitialize)>(L"ole32.dll", "CoUninitialize");
  // Only a successful initialization is undone, so each one is balanced by exactly one call.
  if (initialized_ && uninitialize) uninitialize();
}

}  // namespace vantrel
