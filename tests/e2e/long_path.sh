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
e2e_check_drag_saved_in "deep folder" "$folder"
e2e_probe close MainFrm
e2e_check "the clock quits with 0" test "$(e2e_exit_code "$folder")" = 0

e2e_finish
