/*
 * Turns the desktop list from XDG_CURRENT_DESKTOP into the argument list of its date and time
 * settings tool. It walks the list entries from left to right and checks each against a fixed
 * table, using exact, case-sensitive matches.
 */
#include "DateTimeSettings.h"

#include <array>

namespace vantrel {
namespace {

struct DesktopTool {
  std::string_view desktop;
  std::string_view program;
  std::string_view argument;  // none when empty
};

// Desktop names as the desktops set them in XDG_CURRENT_DESKTOP.
constexpr std::array<DesktopTool, 6> kTools{{
    {"GNOME", "gnome-control-center", "datetime"},
    {"Unity", "gnome-control-center", "datetime"},
    {"KDE", "systemsettings", "kcm_clock"},
    {"X-Cinnamon", "cinnamon-settings", "calendar"},
    {"MATE", "mate-time-admin", ""},
    {"LXQt", "lxqt-admin-time", ""},
}};

}  // namespace

std::vector<std::string> DateTimeSettingsCommand(std::string_view currentDesktops) {
  // Each pass takes the entry before the next colon. For "ubuntu:GNOME", the first pass finds
  // nothing for "ubuntu" and the second returns {gnome-control-center, datetime}. An empty string
  // or a list with no known entry returns {}.
  for (;;) {
    const std::size_t colon = currentDesktops.find(':');
    const std::string_view desktop = currentDesktops.substr(0, colon);
    for (const DesktopTool& tool : kTools) {
      if (tool.desktop != desktop) continue;
      std::vector<std::string> command{std::string(tool.program)};
      if (!tool.argument.empty()) command.emplace_back(tool.argument);
      return command;
    }
    if (colon == std::string_view::npos) return {};
    currentDesktops.remove_prefix(colon + 1);
  }
}

}  // namespace vantrel
