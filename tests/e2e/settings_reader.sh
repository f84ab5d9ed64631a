#!/usr/bin/env bash
# Another program reads the settings file all the time through the profile
# functions, holding it for moments. Every drag either saves its place or says
# that it could not: none passes in silence.
set -u
. "$(dirname "$0")/../harness/clock-e2e.sh"
e2e_setup "$1" "$2"

folder=$(e2e_install)
settings="$folder/zuvirozo.ini"
printf '; watched\r\n[System]\r\nLastPositX=100\r\nLastPositY=100\r\n' >"$settings"
(cd "$folder" && wine "$E2E_TOOLS/reader.exe" zuvirozo.ini stop >"$VANTREL_SCRATCH/reader.txt" 2>&1) &
vantrel_wait_for 20 grep -qs reading "$VANTREL_SCRATCH/reader.txt"
e2e_start "$folder"
e2e_check "the clock starts" e2e_has_window MainFrm
e2e_clock_drawn

saved=0 refused=0 silent=0 missed=0
for drag in $(seq 1 20); do
  read -r left top _ <<<"$(e2e_bounds MainFrm)"
  read -r x y <<<"$(e2e_digit_pixel reader)"
  # Right and back again, a few pixels further down each time, so that every
  # drag has a place of its own.
  step=$((drag % 2 ? 150 : -150))
  xdotool mousemove "$x" "$y" mousedown 1 mousemove "$((x + step))" "$((y + 10))" mouseup 1
  place="$((left + step)) $((top + 10))"
  if [ -e "$folder/exit-code" ]; then
    echo "drag $drag: the clock ended with exit code $(cat "$folder/exit-code")"
    break
  elif [ "$(e2e_bounds MainFrm | cut -d' ' -f1-2)" != "$place" ]; then
    missed=$((missed + 1))  # the pointer did not take the clock along: nothing to save
  elif e2e_wait_saved "$settings" "LastPositY=$((top + 10))"$'\r' 5 &&
    grep -q "^LastPositX=$((left + step))"$'\r' "$settings"; then
    saved=$((saved + 1))
  elif e2e_has_window Vantrel 1; then
    refused=$((refused + 1))
    e2e_answer_box Vantrel
  else
    silent=$((silent + 1))
    echo "drag $drag to $place: the file holds $(grep LastPosit "$settings" | tr -d '\r' | tr '\n' ' ')"
  fi
done
echo "saved $saved, refused $refused, silent $silent, drags that did not move the clock $missed"
e2e_check "the clock is still there" test ! -e "$folder/exit-code"
e2e_check "no drag passed in silence" test "$silent" = 0
e2e_check "and the file keeps its own lines" grep -q '^; watched' "$settings"

touch "$folder/stop"
e2e_probe close MainFrm
e2e_exit_code "$folder" >/dev/null
e2e_finish
