#!/usr/bin/env bash
# Takes the README's pictures of the real program under Wine: the clock over a
# desktop, its menu, Preferences and About. The desktop is drawn here, the same
# every time; the rest is the program as it is built now.
# Usage: screenshots.sh BUILD_DIR OUT_DIR (a win32 build with the test tools)
set -eu
out_dir=$(mkdir -p "$2" && cd "$2" && pwd)
. "$(dirname "$0")/../tests/harness/clock-e2e.sh"
e2e_setup_without_display "$1" "$1/Vantrel.exe"
set +e  # the helpers report failures by status
fail() {
  echo "no pictures: $1" >&2
  exit 1
}
width=800
height=480

# The desktop: a landscape under a sky, a few icons and a window, in few
# enough colours that the pictures keep a small palette.
desktop="$VANTREL_SCRATCH/desktop.png"
convert -size "${width}x${height}" gradient:'#2f5f9f-#9fc3e3' -font DejaVu-Sans \
  -draw "$(grep -v "^#" "$(dirname "$0")/screenshot-desktop.mvg")" +dither -colors 64 "$desktop"

vantrel_start_display "${width}x${height}x24" || fail "no X display"
# The desktop stays the root window's background after `display` has drawn it.
display -window root "$desktop"

folder=$(e2e_install)
# A face that Wine has, large and bold, where the picture has room.
printf '%s\r\n' '[System]' LastPositX=470 LastPositY=150 'DispFontName=DejaVu Sans' \
  DispFontSize=36 DispFontStyle=1 >"$folder/zuvirozo.ini"
e2e_start "$folder"
e2e_has_window MainFrm && e2e_clock_drawn || fail "the clock did not appear"
# Wine's own notification area is no part of a Windows desktop.
e2e_has_window "Wine System Tray" 5 && xdotool windowunmap --sync "$(e2e_window "Wine System Tray")"

# Saves the part LEFT TOP RIGHT BOTTOM of the screen as NAME.png, stripped and
# in a palette where that loses nothing, once it is drawn: two shots in a row
# the same.
picture() {
  local name=$1 left=$2 top=$3 right=$4 bottom=$5 shot previous="" now deadline=$((SECONDS + 10))
  while :; do
    shot=$(e2e_screenshot "$name")
    now=$(convert "$shot" -crop "$((right - left))x$((bottom - top))+$left+$top" +repage -strip \
      "$out_dir/$name.png" && md5sum <"$out_dir/$name.png")
    [ "$now" = "$previous" ] || [ $SECONDS -ge $deadline ] && break
    previous=$now
    sleep 0.3
  done
  optipng -quiet -o5 "$out_dir/$name.png"
  echo "$out_dir/$name.png"
}

# Opens the clock's menu with a right click at X Y; a second click when Wine
# closed the menu again as the activation moved.
open_menu_at() {
  local attempt
  for attempt in 1 2; do
    xdotool mousemove "$1" "$2" click 3
    e2e_menu_open 5 && return 0
  done
  fail "the menu did not open"
}

picture desktop 0 0 "$width" "$height"

# The menu opens at a digit in the clock's right third, so that most of the
# time still shows beside it.
read -r left top right bottom <<<"$(e2e_bounds MainFrm)"
read -r x y <<<"$(e2e_find_pixel "$(e2e_screenshot before-menu)" '#FFFFFF' \
  "$((right - (right - left) / 3))" "$top" "$right" "$bottom")"
open_menu_at "$x" "$y"
read -r _ _ menu_right menu_bottom <<<"$(e2e_probe menu)"
xdotool mousemove "$((x - 1))" "$((y - 1))"  # the pointer stays out of the picture
picture menu "$((left - 16))" "$((top - 16))" "$((menu_right + 16))" "$((menu_bottom + 16))"
xdotool key p
e2e_has_window Preferences || fail "Preferences did not open"
# The dialogs' client areas: Wine's own title bars are no part of the program.
read -r left top right bottom <<<"$(e2e_probe client Preferences)"
picture preferences "$left" "$top" "$right" "$bottom"
e2e_probe close Preferences

about="Vantrelのバージョン情報"
read -r x y <<<"$(e2e_digit_pixel before-about)"
open_menu_at "$x" "$y"
e2e_choose_menu_row 63
e2e_has_window "$about" || fail "About did not open"
read -r left top right bottom <<<"$(e2e_probe client "$about")"
picture about "$left" "$top" "$right" "$bottom"
e2e_probe close "$about"
e2e_probe close MainFrm
