#!/usr/bin/env bash
# The notification icon over XEmbed (trayer, no session bus): it docks, its
# tooltip shows on hover, and a left or a right click opens the clock's menu.
. "$(dirname "$0")/harness.sh"
vl_setup
vl_start_wm
vl_start_tray
vl_start_clock
vl_wait_for 20 vl_tray_icon || vl_fail "the icon did not dock in trayer"
icon=$(vl_tray_icon)
read -r ix iy iw ih < <(vl_window_geometry "$icon")
[ "$iw" -ge 16 ] && [ "$ih" -ge 16 ] || vl_fail "the icon docked at ${iw}x${ih}"
cx=$((ix + iw / 2)) cy=$((iy + ih / 2))

xdotool mousemove --sync $((cx - 1)) "$cy" mousemove --sync "$cx" "$cy"
vl_wait_for 15 vl_tooltip || vl_fail "no tooltip on hover"
vl_screenshot tooltip >/dev/null

for button in 1 3; do
  vl_pointer_to $((cx + 1)) "$cy"
  xdotool click "$button"
  vl_wait_for 10 vl_popup_menu || vl_fail "no menu on button $button"
  vl_screenshot "menu-button-$button" >/dev/null
  xdotool key Escape
  vl_wait_for 10 vl_no_popup_menu || vl_fail "the menu stays after Escape"
done
vl_clock_running || vl_fail "the clock ended"
