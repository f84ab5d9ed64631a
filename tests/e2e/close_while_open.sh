#!/usr/bin/env bash
# Every way of closing the clock ends it with 0 and saves nothing, whatever is
# open at the time: the digits' menu, the icon's menu, the Preferences dialog
# or an error box. An open menu goes with the clock and offers nothing after
# it, and the single-instance guard is free: the next copy starts.
set -u
. "$(dirname "$0")/../harness/clock-e2e.sh"
e2e_setup "$1" "$2"

preferences_row=11  # below the menu's top edge

folder=$(e2e_install)
settings="$folder/zuvirozo.ini"
original="$VANTREL_SCRATCH/original.ini"
printf '; mine\r\n[System]\r\nLastPositX=400\r\nLastPositY=150\r\n' >"$original"

# What is open when the close comes; each leaves it open and says so.
open_digits_menu() {
  local x y attempt
  for attempt in 1 2; do
    read -r x y <<<"$(e2e_digit_pixel close-digits)"
    xdotool mousemove "$x" "$y" click 3
    # Wine may take the activation away a moment after the menu opens.
    e2e_menu_open 5 && sleep 0.5 && e2e_menu_open 1 && return 0
  done
  return 1
}
open_icon_menu() {
  local icon_x icon_y
  read -r icon_x icon_y <<<"$(e2e_tray_icon)"
  e2e_open_icon_menu "$icon_x" "$icon_y" || e2e_open_icon_menu "$icon_x" "$icon_y"
}
open_preferences() {
  local icon_x icon_y
  read -r icon_x icon_y <<<"$(e2e_tray_icon)"
  e2e_open_from_icon_menu "$preferences_row" Preferences "$icon_x" "$icon_y"
}
# A drag whose save is refused: the error box waits for an answer.
open_error_box() {
  local x y
  chmod a-w "$settings"
  read -r x y <<<"$(e2e_digit_pixel close-error)"
  xdotool mousemove "$x" "$y" mousedown 1 mousemove "$((x + 100))" "$((y + 50))" mouseup 1
  e2e_has_window Vantrel 10
}

# The ways of closing.
close_clock() { e2e_probe close MainFrm; }
close_session() { test "$(e2e_probe endsession Vantrel)" = "may end"; }
close_taskkill() { wine taskkill /im Vantrel.exe >/dev/null 2>&1; }

cases=(
  "close_clock open_digits_menu"
  "close_clock open_icon_menu"
  "close_clock open_preferences"
  "close_session open_digits_menu"
  "close_session open_icon_menu"
  "close_session open_preferences"
  "close_taskkill open_digits_menu"
  "close_taskkill open_icon_menu"
  "close_taskkill open_preferences"
  "close_clock open_error_box"
  "close_session open_error_box"
  "close_taskkill open_error_box"
)
for case in "${cases[@]}"; do
  read -r close open <<<"$case"
  chmod u+w "$settings"
  cp "$original" "$settings"
  e2e_start "$folder"
  e2e_check "$close, $open: a new copy starts" e2e_has_window MainFrm
  e2e_clock_drawn
  e2e_check "$close, $open: is open" "$open"
  e2e_screenshot "$close-$open" >/dev/null
  # A click on the digits saved; whatever the close would save shows now.
  cp "$original" "$settings"
  e2e_check "$close, $open: the close is delivered" "$close"
  e2e_check "$close, $open: the clock ends with 0 within 5 s" \
    test "$(e2e_exit_code "$folder" 5)" = 0
  e2e_check "$close, $open: and saves nothing" cmp -s "$settings" "$original"
  # A copy left running would hold the guard and fail every later case.
  if [ ! -s "$folder/exit-code" ]; then
    wineserver -k
    e2e_exit_code "$folder" >/dev/null
  fi
done
e2e_start "$folder"
e2e_check "after the last close a new copy starts" e2e_has_window MainFrm
e2e_clock_drawn
e2e_probe close MainFrm
e2e_exit_code "$folder" >/dev/null
e2e_finish
