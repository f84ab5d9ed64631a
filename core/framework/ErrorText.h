#pragma once

#include <string>
#include <string_view>

namespace vantrel {

// The text of the standard error display: the message (UTF-8), with "."
// appended when it is not empty and its last character sorts above ".". A
// character beyond ASCII always does, as its bytes did in every code page.
std::string ErrorDisplayText(std::string_view message);

}  // namespace vantrel
