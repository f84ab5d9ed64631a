#!/usr/bin/env bash
# With a second monitor right of the first, a clock saved on it starts there,
# and one saved where no monitor shows it starts on the nearest monitor. When
# the second monitor goes while the clock runs on it, the clock moves onto the
# first at once, wholly. The file keeps the saved place throughout: the old place
# comes back with its monitor.
. "$(dirname "$0")/harness.sh"
# Xvfb's monitors cannot be switched on and off; Xorg's dummy driver has RandR
# outputs that xrandr turns on and off.
if ! command -v Xorg >/dev/null || [ ! -e /usr/lib/xorg/modules/drivers/dummy_drv.so ]; then
  vl_skip "needs Xorg and its dummy video driver (xserver-xorg-core, xserver-xorg-video-dummy)"
fi
vl_setup

xorg=$VL_TMP/xorg
mkdir -p "$xorg/conf.d"
# In place of the harness's Xvfb. -noreset: the server keeps the second output
# when the last client leaves. The empty folder stands for the system's
# xorg.conf.d, so nothing from this machine's configuration comes in.
xorg_config=$(cd "$VANTREL_SOURCE_DIR/tests/harness" && pwd)/xorg-dummy-two-outputs.conf
Xorg -displayfd 3 -config "$xorg_config" -configdir "$xorg/conf.d" -logfile "$xorg/Xorg.log" \
  -novtswitch -sharevts -nolisten tcp -noreset 3>"$xorg/display-number" >/dev/null 2>&1 &
VL_PIDS+=($!)
vl_wait_for 20 grep -q '[0-9]' "$xorg/display-number" ||
  vl_skip "Xorg with the dummy driver does not start here: $(grep '(EE)' "$xorg/Xorg.log" | head -n 3)"
export DISPLAY=:$(tr -dc 0-9 <"$xorg/display-number")
vl_wait_for 20 xprop -root _NET_SUPPORTED || vl_fail "Xorg on $DISPLAY does not answer"
xsetroot -solid '#3070a0'
# No window manager: the clock's own placement is under test. (openbox moves a
# window that a shrinking screen leaves outside to just inside the edge, 9 of
# the clock's 90 pixels, before the clock sees the change; by the rule that a
# clock with any pixel on a monitor stays, it then stays there.)

# The monitors as RandR has them, "WxH+X+Y" each, on one line.
monitors() {
  xrandr --listmonitors |
    sed -n 's|^ *[0-9]*: [+*]* *[^ ]* \([0-9]*\)/[0-9]*x\([0-9]*\)/[0-9]*\(+[0-9]*+[0-9]*\) .*|\1x\2\3|p' | paste -sd' '
}
xrandr --addmode DUMMY1 1024x768 && xrandr --output DUMMY1 --mode 1024x768 --right-of DUMMY0 ||
  vl_skip "the dummy driver here has no second output to turn on"
[ "$(monitors)" = "1280x800+0+0 1024x768+1280+0" ] || vl_fail "two monitors expected, RandR has $(monitors)"

settings=$(vl_settings_file)
mkdir -p "$(dirname "$settings")"
save_place() { printf '[System]\nLastPositX=%s\nLastPositY=%s\nDispFontName=DejaVu Sans Mono\n' "$1" "$2" >"$settings"; }
saved_place() { grep -E '^LastPosit[XY]=' "$settings" | cut -d= -f2 | paste -sd,; }
# Whether the clock lies wholly inside LEFT TOP RIGHT BOTTOM (right and bottom outside).
clock_inside() {
  local x y w h
  read -r x y w h <<<"$(vl_window_geometry "$VL_CLOCK_WIN")"
  [ "$x" -ge "$1" ] && [ "$y" -ge "$2" ] && [ $((x + w)) -le "$3" ] && [ $((y + h)) -le "$4" ]
}
clock_at() {
  local x y _
  read -r x y _ <<<"$(vl_window_geometry "$VL_CLOCK_WIN")"
  [ "$x,$y" = "$1" ]
}

# name | saved place | the monitor the clock must lie in | the exact place, if one
cases=(
  "saved on the second|1500,200|1280 0 2304 768|1500,200"
  "saved below the second, on no monitor|1500,790|1280 0 2304 768|"
)
for row in "${cases[@]}"; do
  IFS='|' read -r name place monitor exact <<<"$row"
  save_place "${place%,*}" "${place#*,}"
  vl_start_clock
  # shellcheck disable=SC2086
  vl_wait_for 10 clock_inside $monitor ||
    vl_fail "$name: the clock is at $(vl_window_geometry "$VL_CLOCK_WIN"), not inside $monitor"
  [ -z "$exact" ] || clock_at "$exact" ||
    vl_fail "$name: the clock is at $(vl_window_geometry "$VL_CLOCK_WIN"), not at $exact"
  vl_screenshot "${name//[^a-z]/-}" >/dev/null
  [ "$(saved_place)" = "$place" ] || vl_fail "$name: the file holds $(saved_place), not $place"
  vl_log "$name: the clock shows at $(vl_window_geometry "$VL_CLOCK_WIN")"
  vl_stop_clock
done

# The second monitor is unplugged under the running clock.
save_place 1500 200
vl_start_clock
vl_wait_for 10 clock_at 1500,200 || vl_fail "the clock did not start at 1500,200 on the second monitor"
xrandr --output DUMMY1 --off --fb 1280x800
[ "$(monitors)" = "1280x800+0+0" ] || vl_fail "the second monitor should be gone, RandR has $(monitors)"
vl_wait_for 10 clock_inside 0 0 1280 800 ||
  vl_fail "with the second monitor gone the clock stays at $(vl_window_geometry "$VL_CLOCK_WIN")"
vl_screenshot "second-monitor-gone" >/dev/null
[ "$(saved_place)" = "1500,200" ] || vl_fail "moving onto the first monitor changed the file to $(saved_place)"
vl_log "second monitor gone: the clock moved to $(vl_window_geometry "$VL_CLOCK_WIN")"
vl_log "PASS"
