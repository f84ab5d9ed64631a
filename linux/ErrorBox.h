#pragma once

#include <string_view>

namespace vantrel {

// The program's error box: the message by the standard error text rules,
// under the program's title.
void ShowErrorBox(std::string_view message);

}  // namespace vantrel
