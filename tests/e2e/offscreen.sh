#!/usr/bin/env bash
# A clock saved where no monitor shows it starts on the monitor, and the file
# keeps the saved place (Preferences' Ok included) until the clock is dragged.
set -u
. "$(dirname "$0")/../harness/clock-e2e.sh"
e2e_setup "$1" "$2"
read -r screen_width screen_height < <(xdpyinfo | sed -n 's/^ *dimensions: *\([0-9]*\)x\([0-9]*\).*/\1 \2/p')

for place in 5000,5000 -5000,-5000; do
  saved_x=${place%,*}
  saved_y=${place#*,}
  folder=$(e2e_install)
  printf '[System]\r\nLastPositX=%s\r\nLastPositY=%s\r\n' "$saved_x" "$saved_y" >"$folder/zuvirozo.ini"
  e2e_start "$folder"
  e2e_check "$place: the clock starts" e2e_has_window MainFrm
  e2e_check "$place: and draws its digits" e2e_clock_drawn
  read -r left top right bottom <<<"$(e2e_bounds MainFrm)"
  e2e_check "$place: wholly on the screen ($left,$top,$right,$bottom)" \
    test "$left" -ge 0 -a "$top" -ge 0 -a "$right" -le "$screen_width" -a "$bottom" -le "$screen_height"
  e2e_screenshot "offscreen-$place" >/dev/null
  e2e_check "$place: the file keeps the saved place" \
    grep -q $'LastPositX='"$saved_x"$'\r' "$folder/zuvirozo.ini"

  # Preferences' Ok saves the settings with the saved place, not the shown one.
  read -r icon_x icon_y <<<"$(e2e_tray_icon)"
  e2e_check "$place: Preferences opens" e2e_open_from_icon_menu 11 Preferences "$icon_x" "$icon_y"
  read -r cx cy _ <<<"$(e2e_probe client Preferences)"
  printf '[System]\r\nLastPositX=%s\r\nLastPositY=%s\r\nDispFontStyle=3\r\n' "$saved_x" "$saved_y" \
    >"$folder/zuvirozo.ini"
  xdotool mousemove "$((cx + 244))" "$((cy + 188))" click 1  # Ok
  e2e_check "$place: Ok saves" e2e_wait_saved "$folder/zuvirozo.ini" 'DispFontStyle=2'
  e2e_check "$place: with the saved place" grep -q $'LastPositY='"$saved_y"$'\r' "$folder/zuvirozo.ini"

  # A drag saves where the clock now is.
  e2e_has_window "Wine System Tray" 1 && xdotool windowunmap --sync "$(e2e_window "Wine System Tray")"
  read -r x y <<<"$(e2e_digit_pixel "offscreen-grab-$place")"
  e2e_check "$place: a digit to grab" test -n "${x:-}"
  xdotool mousemove "$x" "$y" mousedown 1 mousemove "$((x + 40))" "$((y + 30))" mouseup 1
  read -r left top _ <<<"$(e2e_bounds MainFrm)"
  e2e_check "$place: after a drag the file has the new place ($left,$top)" \
    e2e_wait_saved "$folder/zuvirozo.ini" "LastPositX=$left"$'\r'
  wineserver -k
done
e2e_finish
