#!/usr/bin/env bash
# A close message to the hidden application window (as a task list sends it)
# ends the clock with 0, so that the single-instance guard is free and a new
# copy starts. A log-off ends it promptly with 0 too, and nothing is saved.
set -u
. "$(dirname "$0")/../harness/clock-e2e.sh"
e2e_setup "$1" "$2"

folder=$(e2e_install)
settings="$folder/zuvirozo.ini"
printf '; mine\r\n[System]\r\nLastPositX=200\r\nLastPositY=150\r\n' >"$settings"
cp "$settings" "$VANTREL_SCRATCH/original.ini"

start_clock() {
  e2e_start "$folder"
  e2e_check "$1: the clock starts" e2e_has_window MainFrm
  e2e_clock_drawn
}

start_clock "first copy"
e2e_probe close Vantrel
e2e_check "a close to the application window ends the clock with 0" \
  test "$(e2e_exit_code "$folder" 10)" = 0

start_clock "a new copy"
e2e_check "without the box that refuses a second copy" bash -c "! wine '$E2E_TOOLS/probe.exe' text zuzo_2 >/dev/null 2>&1"
e2e_screenshot close-new-copy >/dev/null
e2e_check "the log-off messages are answered" test "$(e2e_probe endsession Vantrel)" = "may end"
e2e_check "a log-off ends the clock with 0" test "$(e2e_exit_code "$folder" 10)" = 0
e2e_check "and saves nothing" cmp -s "$settings" "$VANTREL_SCRATCH/original.ini"
e2e_finish
