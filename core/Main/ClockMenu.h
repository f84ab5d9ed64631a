#pragma once

#include <optional>
#include <span>

namespace vantrel {

enum class ClockCommand { kPreferences, kQuit, kAbout };

struct ClockMenuItem {
  std::optional<ClockCommand> command;  // none: a separator
  const char* text;                     // UTF-8, "&" before the access key
};

// The menu of the digits and of the tray icon, top first.
std::span<const ClockMenuItem> ClockMenuItems();

// The position of a command's item, separators counted.
int ClockMenuPosition(ClockCommand command);

}  // namespace vantrel
