#!/usr/bin/env bash
# A clock saved where no screen shows it starts on the nearest screen's free
# area, and the file keeps the saved place, so that it comes back with its
# monitor.
. "$(dirname "$0")/harness.sh"
vl_setup
vl_start_wm
vl_start_tray  # a panel at the bottom: the free area ends above it
settings=$(vl_settings_file)
mkdir -p "$(dirname "$settings")"
printf '[System]\nLastPositX=5000\nLastPositY=4000\n' >"$settings"
before=$(md5sum <"$settings")
vl_start_clock
read -r x y w h < <(vl_window_geometry "$VL_CLOCK_WIN")
read -r sw sh < <(xdpyinfo | awk '/dimensions:/ {split($2, s, "x"); print s[1], s[2]}')
[ $((x + w)) -le "$sw" ] && [ $((y + h)) -le $((sh - 32)) ] && [ "$x" -ge 0 ] && [ "$y" -ge 0 ] ||
  vl_fail "the clock at $x,$y (${w}x$h) is not within the free area of ${sw}x$sh"
vl_screenshot offscreen-start >/dev/null
[ "$(md5sum <"$settings")" = "$before" ] || vl_fail "the start rewrote the saved place"
