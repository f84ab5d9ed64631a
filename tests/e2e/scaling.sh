#!/usr/bin/env bash
# The clock, Preferences and About at the DPI of the test's prefix
# (VANTREL_DPI, 96 when unset): the dialogs' client areas scale with it, and
# screenshots of all three and of the notification icon are kept.
set -u
. "$(dirname "$0")/../harness/clock-e2e.sh"
e2e_setup "$1" "$2"
dpi=${VANTREL_DPI:-96}
scaled() { echo $((($1 * dpi + 48) / 96)); }

folder=$(e2e_install)
printf '[System]\r\nLastPositX=700\r\nLastPositY=100\r\nDispFontName=Tahoma\r\nDispFontSize=24\r\n' \
  >"$folder/zuvirozo.ini"
e2e_start "$folder"
e2e_check "the clock appears" e2e_has_window MainFrm
e2e_check "and draws its digits" e2e_clock_drawn
read -r left top right bottom <<<"$(e2e_bounds MainFrm)"
# 24 points are 32 pixels at 96 dpi; the label is that high and the window one more.
e2e_check "its height follows the DPI ($((bottom - top)))" \
  test $((bottom - top)) -ge "$(scaled 32)" -a $((bottom - top)) -le $(($(scaled 32) + 8))
e2e_screenshot "scaling-$dpi-clock" >/dev/null

read -r icon_x icon_y <<<"$(e2e_tray_icon)"
shot=$(e2e_screenshot "scaling-$dpi-tray")
read -r tray_left tray_top tray_right tray_bottom <<<"$(e2e_probe client "Wine System Tray")"
# The most black pixels in one row of the notification area: the icon has a
# few black dots, a band of black would fill a row.
widest_black=$(convert "$shot" -crop "$((tray_right - tray_left))x$((tray_bottom - tray_top))+$tray_left+$tray_top" \
  +repage -depth 8 txt:- | awk -F'[,:]' '/#000000/ { n[$2]++ } END { m = 0; for (r in n) if (n[r] > m) m = n[r]; print m }')
e2e_check "the notification icon has no black band (at most $widest_black black in a row)" \
  test "$widest_black" -le 4

# Menu rows grow with the DPI too.
preferences_row=$(scaled 11)
about_row=$(scaled 63)
client_size() {
  local l t r b
  read -r l t r b <<<"$(e2e_probe client "$1")"
  echo "$((r - l)) $((b - t))"
}
# True when a client area of WIDTH x HEIGHT is the 96-dpi layout LAYOUT_WIDTH x
# LAYOUT_HEIGHT scaled: the height exactly, the width at least (a layout grows
# a little wider where its texts at this DPI need it).
scaled_layout() {
  local width=$1 height=$2 least=$(scaled "$3")
  [ "$height" = "$(scaled "$4")" ] && [ "$width" -ge "$least" ] && [ "$width" -le $((least * 11 / 10)) ]
}

e2e_check "Preferences opens" e2e_open_from_icon_menu "$preferences_row" Preferences "$icon_x" "$icon_y"
read -r width height <<<"$(client_size Preferences)"
e2e_check "Preferences measures $(scaled 287)x$(scaled 207) or a little wider (${width}x$height)" \
  scaled_layout "$width" "$height" 287 207
e2e_screenshot "scaling-$dpi-preferences" >/dev/null
e2e_probe close Preferences
vantrel_wait_for 10 bash -c "! xdotool search --onlyvisible --name '^Preferences\$' >/dev/null"

e2e_check "About opens" \
  e2e_open_from_icon_menu "$about_row" "Vantrelのバージョン情報" "$icon_x" "$icon_y"
read -r width height <<<"$(client_size "Vantrelのバージョン情報")"
e2e_check "About measures $(scaled 420)x$(scaled 101) or a little wider (${width}x$height)" \
  scaled_layout "$width" "$height" 420 101
e2e_screenshot "scaling-$dpi-about" >/dev/null
e2e_finish
