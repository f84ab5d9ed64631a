#!/usr/bin/env bash
# Starts and saves that cannot work: with no X display the clock says so on
# stderr and exits 1; a colour it cannot use shows the error box and exits 1;
# a settings file it may not replace shows the error box on a save and stays
# as it was, with the clock running on.
. "$(dirname "$0")/harness.sh"
vl_setup
vl_start_wm
settings=$(vl_settings_file)
mkdir -p "$(dirname "$settings")"

DISPLAY=:$((${DISPLAY#:} + 1000)) "$VANTREL_BIN" >"$VL_TMP/no-display.out" 2>"$VL_TMP/no-display.err"
status=$?
[ "$status" -eq 1 ] || vl_fail "without a display the clock exited with $status"
grep -q "cannot open the X display" "$VL_TMP/no-display.err" ||
  vl_fail "no message on stderr: $(cat "$VL_TMP/no-display.err")"

printf '[System]\nDispFontColor=clNoSuchColour\n' >"$settings"
"$VANTREL_BIN" >"$VL_TMP/colour.log" 2>&1 &
pid=$!
VL_PIDS+=($pid)
vl_wait_for 20 vl_window_titled Vantrel || vl_fail "no error box for the colour"
box=$(vl_window_titled Vantrel)
xprop -id "$box" _NET_WM_WINDOW_TYPE | grep -q DIALOG || vl_fail "the window titled Vantrel is no box"
vl_screenshot colour-error >/dev/null
xdotool windowactivate --sync "$box" key Return
wait "$pid"
status=$?
[ "$status" -eq 1 ] || vl_fail "after the colour error the clock exited with $status"

# A read-only file: the release after a click saves, and fails visibly.
printf '[System]\nLastPositX=40\nLastPositY=50\n# kept\n' >"$settings"
chmod 444 "$settings"
before=$(md5sum <"$settings")
vl_start_clock
read -r px py < <(vl_digit_point)
vl_pointer_to "$px" "$py"
xdotool click 1
other_vantrel_window() { xdotool search --onlyvisible --name '^Vantrel$' | grep -vx "$VL_CLOCK_WIN"; }
vl_wait_for 20 other_vantrel_window || vl_fail "no error box for the refused save"
vl_screenshot save-error >/dev/null
[ "$(md5sum <"$settings")" = "$before" ] || vl_fail "the refused save changed the file"
box=$(other_vantrel_window | head -n 1)
xdotool windowactivate --sync "$box" key Return
vl_clock_running || vl_fail "the clock ended after the refused save"
