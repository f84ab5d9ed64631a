/*
 * Checks that DateTimeSettingsCommand picks a settings program from a colon-separated desktop list
 * by its first recognised entry. Names must match exactly, including case, and the command is
 * empty when no entry is known.
 */
#include "DateTimeSettings.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

using Command = std::vector<std::string>;

// "ubuntu:GNOME" shows that unknown entries are skipped, and "KDE:GNOME" shows that the earlier
// known one wins.
TEST(DateTimeSettingsTest, TheFirstKnownDesktopOfTheListDecides) {
  const struct {
    const char* desktops;
    Command command;
  } cases[] = {
      {"GNOME", {"gnome-control-center", "datetime"}},
      {"ubuntu:GNOME", {"gnome-control-center", "datetime"}},
      {"KDE", {"systemsettings", "kcm_clock"}},
      {"X-Cinnamon", {"cinnamon-settings", "calendar"}},
      {"MATE", {"mate-time-admin"}},
      {"KDE:GNOME", {"systemsettings", "kcm_clock"}},
      {"XFCE", {}},
      {"", {}},
      {"gnome", {}},  // names are case-sensitive
      {"GNOME-Flashback", {}},
      {":", {}},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.desktops);
    EXPECT_EQ(DateTimeSettingsCommand(entry.desktops), entry.command);
  }
}

}  // namespace
}  // namespace vantrel
