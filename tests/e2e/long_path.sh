#!/usr/bin/env bash
# A program folder deeper than 260 characters: the clock starts there with its
# settings, saves a drag beside itself, and reopens at the dragged place.
set -u
. "$(dirname "$0")/../harness/clock-e2e.sh"
e2e_setup "$1" "$2"

folder=$VANTREL_SCRATCH
for level in 1 2 3 4 5 6; do
  folder="$folder/a folder $level named long enough to pass the old limit of paths"
done
mkdir -p "$folder"
cp "$E2E_EXE" "$folder/"
settings="$folder/zuvirozo.ini"
windows_path="Z:${settings//\//\\}"
e2e_check "the settings file's path is ${#windows_path} characters long" test ${#windows_path} -gt 260
printf '[System]\r\nLastPositX=200\r\nLastPositY=150\r\n' >"$settings"

e2e_start_and_drag "deep folder" "$folder" "200,150"
e2e_check "the drag is saved in the folder" e2e_wait_saved "$settings" $'LastPositY=200\r'
e2e_check "with both coordinates" grep -q $'LastPositX=300\r' "$settings"
e2e_check "and no temporary file is left" test ! -e "$settings.tmp"
e2e_probe close MainFrm
e2e_check "the clock quits with 0" test "$(e2e_exit_code "$folder")" = 0

e2e_start "$folder"
e2e_check "the next start finds the clock" e2e_has_window MainFrm
e2e_clock_drawn
e2e_check "at the saved place" test "$(e2e_bounds MainFrm | cut -d' ' -f1-2)" = "300 200"
e2e_probe close MainFrm
e2e_check "the clock quits with 0" test "$(e2e_exit_code "$folder")" = 0

e2e_finish
