#!/usr/bin/env bash
# A settings file the user made read-only freezes the settings, not the clock:
# a click that moves nothing saves nothing and shows no error, the right
# click opens the menu and a double-click starts the date and time settings.
# A drag that moves the clock is refused with the error box, and the file
# stays as it was.
set -u
. "$(dirname "$0")/../harness/clock-e2e.sh"
e2e_setup "$1" "$2"

folder=$(e2e_install)
e2e_stand_in_system_control
settings="$folder/zuvirozo.ini"
printf '; frozen\r\n[System]\r\nLastPositX=400\r\nLastPositY=150\r\nDispFontName=Terminal\r\nDispFontSize=14\r\nDispFontColor=clWhite\r\nDispFontStyle=2\r\nDispFormat=0\r\n' >"$settings"
original=$(cat "$settings")
# Wine shows a file without write permission as read-only.
chmod a-w "$settings"
read_only() {
  [ "$(stat -c %A "$settings" | tr -cd w)" = "" ]
}

e2e_start "$folder"
e2e_check "the clock starts" e2e_has_window MainFrm
e2e_clock_drawn
read -r left top right bottom <<<"$(e2e_bounds MainFrm)"
e2e_check "at its place ($left,$top)" test "$left,$top" = "400,150"
read -r x y <<<"$(e2e_digit_pixel read-only)"

no_error_box() {
  ! xdotool search --onlyvisible --name '^Vantrel$' >/dev/null
}
# True when no error box shows within SECONDS.
no_error_box_for() {
  ! e2e_has_window Vantrel "$1"
}

# The menu opens only once the clock has handled the left click's release, so
# an error box for that release would be up by then.
xdotool mousemove "$x" "$y" click 1 click 3
e2e_check "a right click after a plain click opens the menu" e2e_menu_open
e2e_check "and neither click showed an error" no_error_box
e2e_dismiss_menu
xdotool mousemove "$x" "$y" click --repeat 2 --delay 80 1
e2e_check "a double-click starts the date and time settings" \
  vantrel_wait_for 10 e2e_system_control_started
# The last release comes after the start: give its box the time to show.
e2e_check "with no error box for its releases" no_error_box_for 2
e2e_check "the clock stays where it was" test "$(e2e_bounds MainFrm)" = "$left $top $right $bottom"

xdotool mousemove "$x" "$y" mousedown 1 mousemove "$((x + 100))" "$((y + 50))" mouseup 1
e2e_check_refused "a drag that moves the clock" "$settings"
read -r left top _ <<<"$(e2e_bounds MainFrm)"
e2e_check "the clock stays at its new place ($left,$top)" test "$left,$top" = "500,200"
e2e_check "the file is as it was" test "$(cat "$settings")" = "$original"
e2e_check "and still read-only" read_only

e2e_probe close MainFrm
e2e_exit_code "$folder" >/dev/null
chmod u+w "$settings"
e2e_finish
