/*
 * Gives the clock's menu as a fixed table of five items: three commands with two separators
 * between them, top first. It also finds the position of a command's item, with separators
 * counted.
 */
#include "Main/ClockMenu.h"

#include <array>

#include "texts/UiTexts.h"

namespace vantrel {
namespace {

constexpr std::array<ClockMenuItem, 5> kItems{{
    {ClockCommand::kPreferences, VANTREL_TEXT_MENU_PREFERENCES},
    {std::nullopt, ""},
    {ClockCommand::kQuit, VANTREL_TEXT_MENU_QUIT},
    {std::nullopt, ""},
    {ClockCommand::kAbout, VANTREL_TEXT_MENU_ABOUT},
}};

}  // namespace

std::span<const ClockMenuItem> ClockMenuItems() { return kItems; }

int ClockMenuPosition(ClockCommand command) {
  int position = 0;
  while (kItems[static_cast<std::size_t>(position)].command != command) ++position;
  return position;
}

}  // namespace vantrel
