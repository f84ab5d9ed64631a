#!/usr/bin/env bash
# A drag with the left or the middle button moves the clock so that the
# grabbed spot ends under the pointer, and the release saves the new place.
. "$(dirname "$0")/harness.sh"
vl_setup
vl_start_wm
vl_start_clock
settings=$(vl_settings_file)

for case in "1 97 61" "2 -45 180"; do
  read -r button dx dy <<<"$case"
  read -r wx wy _ < <(vl_window_geometry "$VL_CLOCK_WIN")
  read -r px py < <(vl_digit_point)
  [ -n "$px" ] || vl_fail "no digit pixel to grab"
  vl_pointer_to "$px" "$py"
  xdotool mousedown "$button"
  # Many small moves: the window follows on every seventh, the release ends it.
  for step in $(seq 1 20); do
    vl_pointer_to $((px + dx * step / 20)) $((py + dy * step / 20))
  done
  xdotool mouseup "$button"
  want_x=$((wx + dx)) want_y=$((wy + dy))
  vl_wait_for 10 vl_setting_is LastPositX "$want_x" ||
    vl_fail "button $button: the file does not hold x $want_x: $(cat "$settings" 2>&1)"
  [ "$(vl_setting LastPositY)" = "$want_y" ] || vl_fail "button $button: the file does not hold y $want_y"
  read -r nx ny _ < <(vl_window_geometry "$VL_CLOCK_WIN")
  [ "$nx $ny" = "$want_x $want_y" ] || vl_fail "button $button: the clock is at $nx $ny, not $want_x $want_y"
done
vl_screenshot after-drag >/dev/null
