#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// The command that opens the date and time settings of the desktop named by
// XDG_CURRENT_DESKTOP (a colon-separated list, the most specific first): the
// first desktop in the list that has a known tool decides. Empty where none
// is known.
std::vector<std::string> DateTimeSettingsCommand(std::string_view currentDesktops);

}  // namespace vantrel
