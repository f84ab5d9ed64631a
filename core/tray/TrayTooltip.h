#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "framework/TextCounting.h"

namespace vantrel {

// The shell once kept at most this many bytes of an icon's tooltip; the cut
// still counts them on code page 932 and whole characters elsewhere.
constexpr std::size_t kTrayTooltipLimit = 63;

// The tooltip shown for a hint (UTF-8): the part before the first "|", cut to
// the limit as `counting` counts. A cut never splits a character.
std::string TrayTooltipFromHint(std::string_view hint, TextCounting counting);

}  // namespace vantrel
