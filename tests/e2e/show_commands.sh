#!/usr/bin/env bash
# Whatever show command the program is started with (a shortcut set to run
# minimized or maximized, start /min, start /max, a task started hidden), the
# clock shows at its saved place and size, drawn; and neither the clock nor
# the hidden window that owns it is a task of the taskbar or of the task
# switcher.
set -u
. "$(dirname "$0")/../harness/clock-e2e.sh"
e2e_setup "$1" "$2"

readonly WS_EX_TOOLWINDOW=0x80 WS_EX_APPWINDOW=0x40000

# Checks for the case NAME that the window TITLE is a tool window, never an
# application window, and whether it is visible (1) or not (0).
check_no_task() {
  local name=$1 title=$2 visible=$3 probed exstyle
  probed=$(e2e_probe rect "$title")
  exstyle=$((16#$(sed -n 's/.*exstyle=\([0-9a-f]*\).*/\1/p' <<<"$probed")))
  e2e_check "$name: $title is a tool window ($probed)" test $((exstyle & WS_EX_TOOLWINDOW)) -ne 0
  e2e_check "$name: $title asks for no taskbar entry" test $((exstyle & WS_EX_APPWINDOW)) -eq 0
  e2e_check "$name: $title has visible=$visible" grep -q "visible=$visible" <<<"$probed"
}

folder=$(e2e_install)
printf '[System]\r\nLastPositX=400\r\nLastPositY=150\r\n' >"$folder/zuvirozo.ini"
e2e_start "$folder"
e2e_check "plain start: the clock appears" e2e_has_window MainFrm
e2e_check "plain start: the clock is drawn" e2e_clock_drawn
saved=$(e2e_bounds MainFrm)
e2e_check "plain start: at the saved place ($saved)" grep -q '^400 150 ' <<<"$saved"
check_no_task "plain start" MainFrm 1
check_no_task "plain start" Vantrel 0
e2e_probe close MainFrm
e2e_check "plain start: quits with 0" test "$(e2e_exit_code "$folder")" = 0

# start /min and /max pass SW_SHOWMINNOACTIVE and SW_SHOWMAXIMIZED; the
# others by number: SW_HIDE, SW_SHOWMINIMIZED, SW_MINIMIZE, SW_SHOWNA.
for option in /min /max 0 2 6 8; do
  e2e_start_shown "$folder" "$option"
  e2e_check "start $option: the clock appears" e2e_has_window MainFrm
  e2e_check "start $option: the clock is drawn" e2e_clock_drawn
  e2e_screenshot "show-command-${option#/}" >/dev/null
  e2e_check "start $option: at the saved place and size ($(e2e_bounds MainFrm))" \
    test "$(e2e_bounds MainFrm)" = "$saved"
  check_no_task "start $option" MainFrm 1
  check_no_task "start $option" Vantrel 0
  e2e_probe close MainFrm
  e2e_check "start $option: quits with 0" test "$(e2e_exit_code "$folder")" = 0
done

e2e_finish
