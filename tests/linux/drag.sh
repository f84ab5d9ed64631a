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

# A drag at once after the window appears, while the window manager is still
# taking the window in, starts from where the clock shows: the place saved is
# exact every time.
read -r wx wy _ < <(vl_window_geometry "$VL_CLOCK_WIN")
read -r px py < <(vl_digit_point)
grab_dx=$((px - wx)) grab_dy=$((py - wy))
for round in 1 2 3 4 5; do
  vl_stop_clock
  from_x=$((200 + round * 20)) from_y=$((150 + round * 10))
  sed -i -e "s/^LastPositX=.*/LastPositX=$from_x/" -e "s/^LastPositY=.*/LastPositY=$from_y/" "$settings"
  vl_start_clock
  xdotool mousemove $((from_x + grab_dx)) $((from_y + grab_dy)) mousedown 1 \
    mousemove $((from_x + grab_dx + 50)) $((from_y + grab_dy + 25)) \
    mousemove $((from_x + grab_dx + 100)) $((from_y + grab_dy + 50)) mouseup 1
  want_x=$((from_x + 100)) want_y=$((from_y + 50))
  vl_wait_for 10 vl_setting_is LastPositX "$want_x" ||
    vl_fail "early drag $round: the file holds $(vl_setting LastPositX),$(vl_setting LastPositY), not $want_x,$want_y"
  [ "$(vl_setting LastPositY)" = "$want_y" ] || vl_fail "early drag $round: the file does not hold y $want_y"
  read -r nx ny _ < <(vl_window_geometry "$VL_CLOCK_WIN")
  [ "$nx $ny" = "$want_x $want_y" ] || vl_fail "early drag $round: the clock is at $nx $ny, not $want_x $want_y"
done
