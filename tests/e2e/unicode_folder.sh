#!/usr/bin/env bash
# A program folder named in characters that the ANSI code page cannot hold,
# one beyond the Basic Multilingual Plane among them, under code page 1252:
# the clock starts there with its settings, saves a drag, reads the new place
# back at the next start, and names the folder whole when a save is refused.
set -u
. "$(dirname "$0")/../harness/clock-e2e.sh"
VANTREL_LOCALE=en_US.UTF-8 e2e_setup "$1" "$2"
e2e_check "Wine's ANSI code page is 1252" test "$(e2e_probe acp)" = 1252

folder="$VANTREL_SCRATCH/時計🕐"
mkdir "$folder"
cp "$E2E_EXE" "$folder/"
settings="$folder/zuvirozo.ini"
e2e_check_drag_saved_in "時計🕐" "$folder"
e2e_check "the settings are nowhere else" test "$(find "$VANTREL_SCRATCH" -name zuvirozo.ini | wc -l)" = 1
e2e_screenshot unicode-folder >/dev/null

# A refused save names the settings file with the folder's own name.
chmod a-w "$settings"
read -r x y <<<"$(e2e_digit_pixel unicode-folder-refusal)"
xdotool mousemove "$x" "$y" mousedown 1 mousemove "$((x + 40))" "$((y + 20))" mouseup 1
e2e_check_refused "時計🕐" "$settings"
e2e_check "the file is left as it was" grep -q $'LastPositX=300\r' "$settings"
e2e_probe close MainFrm
e2e_check "the clock quits with 0" test "$(e2e_exit_code "$folder")" = 0

e2e_finish
