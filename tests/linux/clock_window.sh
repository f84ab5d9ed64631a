#!/usr/bin/env bash
# The clock window under openbox: its hints read back, its digits drawn, and
# only the digits showing and taking the mouse; without a compositing manager
# with hard edges, with one with blended edges.
. "$(dirname "$0")/harness.sh"
vl_setup
vl_start_wm

desktop=3070a0
beneath=206020  # the window under the clock

# A plain window beneath the clock's place, to show where clicks land.
vl_spawn xlogo -geometry 400x200+0+0 -bg "#$beneath" -fg "#$beneath"
vl_wait_for 20 vl_window_titled xlogo || vl_fail "no window to put beneath the clock"
logo=$(vl_toplevel "$(vl_window_titled xlogo)")
mkdir -p "$(dirname "$(vl_settings_file)")"
printf '[System]\r\nLastPositX=60\r\nLastPositY=80\r\n' >"$(vl_settings_file)"

# Prints "X Y" of the first pixel of COLOUR within the clock's area.
first_pixel() {
  convert "$1" -crop "${w}x${h}+${x}+${y}" +repage -depth 8 txt:- |
    awk -v c="#${2^^}" -F'[,: ]+' 'toupper($0) ~ c {print $1, $2; exit}'
}

# The window that the pointer at X Y is over, as the X server finds it.
window_under() {
  vl_pointer_to "$1" "$2"
  eval "$(xdotool getmouselocation --shell)"
  echo "$WINDOW"
}

# How many pixels of the clock's area in shot FILE are neither a digit pixel
# nor the window beneath: blended edges, or a halo.
edge_pixels() {
  convert "$1" -crop "${w}x${h}+${x}+${y}" +repage -depth 8 txt:- | tail -n +2 |
    grep -viE "#(ffffff|$beneath)\b" -c
}

check_run() {
  local mode=$1
  vl_start_clock
  local clock
  clock=$(vl_toplevel "$VL_CLOCK_WIN")
  read -r x y w h < <(vl_window_geometry "$VL_CLOCK_WIN")
  [ "$w" -gt 20 ] && [ "$h" -gt 8 ] || vl_fail "$mode: clock window of ${w}x${h}"

  local state desktop_hint
  state=$(xprop -id "$VL_CLOCK_WIN" _NET_WM_STATE)
  for hint in _NET_WM_STATE_ABOVE _NET_WM_STATE_SKIP_TASKBAR _NET_WM_STATE_SKIP_PAGER; do
    [[ $state == *"$hint"* ]] || vl_fail "$mode: $hint missing: $state"
  done
  desktop_hint=$(xprop -id "$VL_CLOCK_WIN" _NET_WM_DESKTOP)
  [[ $desktop_hint == *"= 4294967295" ]] || vl_fail "$mode: not on every desktop: $desktop_hint"
  # No frame: openbox reports no decoration around it.
  frame=$(xprop -id "$VL_CLOCK_WIN" _NET_FRAME_EXTENTS)
  [[ $frame == *"= 0, 0, 0, 0" ]] || vl_fail "$mode: framed: $frame"

  shot=$(vl_screenshot "clock-$mode")
  local digits others
  digits=$(vl_count_colour "$shot" ffffff "$x" "$y" "$w" "$h")
  [ "$digits" -gt 60 ] || vl_fail "$mode: only $digits digit pixels drawn"
  # Every pixel of the clock's area is a digit pixel or the window beneath.
  others=$(edge_pixels "$shot")
  if [ "$mode" = plain ]; then
    [ "$others" -eq 0 ] || vl_fail "$mode: $others edge pixels show a halo or background"
  else
    [ "$others" -gt 0 ] || vl_fail "$mode: no blended edge pixels"
  fi

  # The next second comes without any input.
  local first_digits
  first_digits=$(convert "$shot" -crop "${w}x${h}+${x}+${y}" +repage -depth 8 txt:- | md5sum)
  digits_changed() {
    [ "$(convert "$(vl_screenshot "clock-$mode-next")" -crop "${w}x${h}+${x}+${y}" +repage \
      -depth 8 txt:- | md5sum)" != "$first_digits" ]
  }
  vl_wait_for 5 digits_changed || vl_fail "$mode: the time did not move on"
  shot=$VL_ARTIFACTS/clock-$mode-next.png

  # A click on a digit reaches the clock, one beside the digits the window beneath.
  read -r gx gy < <(first_pixel "$shot" ffffff)
  read -r bx by < <(first_pixel "$shot" "$beneath")
  [ "$(window_under $((x + gx)) $((y + gy)))" = "$clock" ] ||
    vl_fail "$mode: the digit pixel at $gx,$gy does not take the mouse"
  [ "$(window_under $((x + bx)) $((y + by)))" = "$logo" ] ||
    vl_fail "$mode: the background between the digits takes the mouse"
  [ "$mode" = composited ] || vl_stop_clock
}

hard_edges() { [ "$(edge_pixels "$(vl_screenshot edges)")" -eq 0 ]; }
blended_edges() { [ "$(edge_pixels "$(vl_screenshot edges)")" -gt 0 ]; }

check_run plain
vl_start_compositor
check_run composited
# The edges follow a compositing manager that ends or starts while the clock runs.
vl_stop_compositor
vl_wait_for 5 hard_edges || vl_fail "the edges stayed blended after the compositing manager ended"
vl_start_compositor
vl_wait_for 5 blended_edges || vl_fail "the edges stayed hard after a compositing manager started"
vl_stop_clock
