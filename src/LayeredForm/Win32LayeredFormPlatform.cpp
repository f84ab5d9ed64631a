/*
 * Carries the layered form's window calls onto Win32. Handles travel as opaque ids and are cast
 * back to HWND, HDC or HMODULE. The two layering functions are called through entry points that
 * the caller looked up by name with FindLoadedModule and FindEntryPoint, and the colour key
 * becomes a COLORREF on the way in. One instance, from Instance, serves the process.
 */
#include "LayeredForm/Win32LayeredFormPlatform.h"

#include <windows.h>

#include <memory>

#include "LayeredForm/TFadeThread.h"
#include "framework/UnicodeText.h"
#include "framework/Win32Color.h"

namespace vantrel {
namespace {

using SetLayeredWindowAttributesFunction = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);
using UpdateLayeredWindowFunction = BOOL(WINAPI*)(HWND, HDC, POINT*, SIZE*, HDC, POINT*, COLORREF,
                                                  BLENDFUNCTION*, DWORD);

// The ids hold the handle's bits unchanged; the casts only give back the Win32 type.
HWND AsWindow(WindowId window) { return reinterpret_cast<HWND>(window); }
HDC AsDC(SurfaceId surface) { return reinterpret_cast<HDC>(surface); }

// The key reaches the platform as the pixel the clock paints its background
// with: clNone (0x1FFFFFFF) as it stands would be read as a palette index.
COLORREF KeyPixel(std::uint32_t key) { return ColorRefFor(static_cast<TColor>(key)); }

}  // namespace

Win32LayeredFormPlatform& Win32LayeredFormPlatform::Instance() {
  static Win32LayeredFormPlatform platform;
  return platform;
}

// GetWindowLongW gives 0 both for a window with no extended styles and for a failed read.
std::int32_t Win32LayeredFormPlatform::ReadExStyle(WindowId window) {
  return GetWindowLongW(AsWindow(window), GWL_EXSTYLE);
}

void Win32LayeredFormPlatform::WriteExStyle(WindowId window, std::int32_t exStyle) {
  SetWindowLongW(AsWindow(window), GWL_EXSTYLE, exStyle);
}

std::uint32_t Win32LayeredFormPlatform::SystemColorRgb(int index) { return GetSysColor(index); }

// GetModuleHandleW only finds a module that is already loaded; it does not load one. The name is
// widened to UTF-16 first.
ModuleId Win32LayeredFormPlatform::FindLoadedModule(const char* name) {
  return reinterpret_cast<ModuleId>(GetModuleHandleW(ToWide(name).c_str()));
}

// Null when the module exports no function of that name.
EntryPointId Win32LayeredFormPlatform::FindEntryPoint(ModuleId module, const char* name) {
  return reinterpret_cast<EntryPointId>(GetProcAddress(reinterpret_cast<HMODULE>(module), name));
}

bool Win32LayeredFormPlatform::CallSetLayeredWindowAttributes(EntryPointId entry, WindowId window,
                                                              std::uint32_t key, std::uint8_t alpha,
                                                              std::uint32_t flags) {
  // The entry is called as SetLayeredWindowAttributes, with that function's signature.
  const auto function = reinterpret_cast<SetLayeredWindowAttributesFunction>(entry);
  return function(AsWindow(window), KeyPixel(key), alpha, flags) != FALSE;
}

bool Win32LayeredFormPlatform::CallUpdateLayeredWindow(
    EntryPointId entry, WindowId window, SurfaceId destination,
    const LayerPoint* destinationPosition, const LayerSize* size, SurfaceId source,
    const LayerPoint* sourcePosition, std::uint32_t key, const BlendFunction* blend,
    std::uint32_t flags) {
  // Each layer struct is copied into its Win32 counterpart. A null pointer is passed on as null,
  // so UpdateLayeredWindow still sees that argument as absent.
  POINT destinationPoint{};
  SIZE extent{};
  POINT sourcePoint{};
  BLENDFUNCTION blendFunction{};
  if (destinationPosition) destinationPoint = {destinationPosition->x, destinationPosition->y};
  if (size) extent = {size->cx, size->cy};
  if (sourcePosition) sourcePoint = {sourcePosition->x, sourcePosition->y};
  if (blend) {
    blendFunction = {blend->BlendOp, blend->BlendFlags, blend->SourceConstantAlpha,
                     blend->AlphaFormat};
  }
  const auto function = reinterpret_cast<UpdateLayeredWindowFunction>(entry);
  return function(AsWindow(window), AsDC(destination),
                  destinationPosition ? &destinationPoint : nullptr, size ? &extent : nullptr,
                  AsDC(source), sourcePosition ? &sourcePoint : nullptr, KeyPixel(key),
                  blend ? &blendFunction : nullptr, flags) != FALSE;
}

// The DC of the whole screen; each one goes back through ReleaseScreenSurface.
SurfaceId Win32LayeredFormPlatform::GetScreenSurface() {
  return reinterpret_cast<SurfaceId>(GetDC(nullptr));
}

void Win32LayeredFormPlatform::ReleaseScreenSurface(SurfaceId surface) {
  ReleaseDC(nullptr, AsDC(surface));
}

FadeWorker& Win32LayeredFormPlatform::StartFade(TLayeredForm& layered, const FadeRequest& request) {
  auto worker = std::make_unique<TFadeThread>(layered, request);
  // Stays valid: it ends only through the GUI thread, which is running this.
  TFadeThread& started = *worker;
  // WorkerThread::Start takes ownership; the reference that is returned points to the same object.
  WorkerThread::Start(std::move(worker));
  return started;
}

}  // namespace vantrel
