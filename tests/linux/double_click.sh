#!/usr/bin/env bash
# A double-click on the digits starts the desktop's date and time settings,
# found on PATH, without waiting for them: stand-ins record how they were
# called.
. "$(dirname "$0")/harness.sh"
vl_setup
vl_start_wm
vl_stand_in gnome-control-center
vl_stand_in systemsettings

for case in "GNOME gnome-control-center datetime" "ubuntu:GNOME gnome-control-center datetime" \
  "KDE systemsettings kcm_clock"; do
  read -r desktop program argument <<<"$case"
  rm -f "$VL_TMP/$program.called"
  XDG_CURRENT_DESKTOP=$desktop vl_start_clock
  read -r px py < <(vl_digit_point)
  vl_pointer_to "$px" "$py"
  xdotool click --repeat 2 --delay 80 1
  vl_wait_for 10 test -s "$VL_TMP/$program.called" || vl_fail "$desktop: $program was not started"
  [ "$(cat "$VL_TMP/$program.called")" = "$argument" ] ||
    vl_fail "$desktop: $program got '$(cat "$VL_TMP/$program.called")'"
  vl_clock_running || vl_fail "$desktop: the clock ended"
  vl_stop_clock
done
