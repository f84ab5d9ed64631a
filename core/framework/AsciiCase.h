#pragma once

#include <string_view>

namespace vantrel {

// Compares two UTF-8 texts with the letters A-Z folded; every other character
// must match exactly (no byte of a character beyond ASCII is a letter).
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

}  // namespace vantrel
