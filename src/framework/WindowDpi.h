#pragma once

#include <windows.h>

namespace vantrel {

// The pixels per inch of the monitor that shows `window` (Windows 8.1 and
// later tell each monitor's; before that every monitor has the screen's).
int WindowDpi(HWND window);

// `pixels` of a 96-dpi layout at `dpi`, rounded to the nearest pixel.
int ScaleForDpi(int pixels, int dpi);

}  // namespace vantrel
