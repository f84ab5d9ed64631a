#!/usr/bin/env bash
# One clock per session: a second copy shows the refusal and exits 1, the
# first goes on; after the first is killed outright the next one starts, as
# the kernel dropped its lock. Quit from the menu ends the clock with 0.
. "$(dirname "$0")/harness.sh"
vl_setup
vl_start_wm
vl_start_clock
first=$VL_CLOCK_PID

"$VANTREL_BIN" >"$VL_TMP/second.log" 2>&1 &
second=$!
VL_PIDS+=($second)
vl_wait_for 20 vl_window_titled zuzo_2 || vl_fail "the second copy shows no refusal"
vl_screenshot second-copy >/dev/null
xdotool windowactivate --sync "$(vl_window_titled zuzo_2)" key Return
wait "$second"
status=$?
[ "$status" -eq 1 ] || vl_fail "the second copy exited with $status"
kill -0 "$first" || vl_fail "the first copy ended"

vl_stop_clock KILL
vl_start_clock
vl_clock_running || vl_fail "no start after kill -9"

# Quit: the digits' menu, then its access key.
read -r px py < <(vl_digit_point)
vl_pointer_to "$px" "$py"
xdotool click 3
vl_wait_for 10 vl_popup_menu || vl_fail "no menu on the digits"
xdotool key q
pid=$VL_CLOCK_PID
wait "$pid"
status=$?
VL_CLOCK_PID=""
[ "$status" -eq 0 ] || vl_fail "Quit exited with $status"
