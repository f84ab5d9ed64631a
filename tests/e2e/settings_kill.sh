#!/usr/bin/env bash
# Killing the clock at random moments while it saves the place of a drag never
# leaves a cut or empty settings file: after every kill the file holds either
# the old place or the new one and every other byte as it was, and the next
# start opens the clock at that place; another program reading the file all
# the while never finds it missing or empty. Run on an ordinary file and on
# one of about 2 MB, whose save takes longest.
set -u
. "$(dirname "$0")/../harness/clock-e2e.sh"
. "$(dirname "$0")/../harness/settings-after-kill.sh"
e2e_setup "$1" "$2"
KILLS=${VANTREL_KILLS:-55}

ordinary=$'; kept by hand\r\n\r\n[System]\r\nLastPositX=200\r\nLastPositY=150\r\n  Mine = 1  \r\n'\
$'DispFontName=Terminal\r\nDispFontSize=14\r\nDispFontColor=clWhite\r\nDispFontStyle=2\r\n'\
$'DispFormat=0\r\n[ S ]\r\nA=b\r\n'
big="$VANTREL_SCRATCH/big.ini"
{
  printf '%s' "$ordinary"
  printf '[Other]\r\n'
  seq 1 90000 | sed 's/.*/Key&=some value here\r/'
} >"$big"

# The X window of the clock started as PID, once it shows.
clock_window() {
  local deadline=$((SECONDS + 20)) id
  while [ $SECONDS -lt $deadline ]; do
    kill -0 "$1" 2>/dev/null || return 1
    id=$(xdotool search --onlyvisible --name '^MainFrm$' 2>/dev/null | head -n 1)
    [ -n "$id" ] && echo "$id" && return 0
    sleep 0.05
  done
  return 1
}

# True once the screen shows white at X Y: the digits are drawn there.
white_at() {
  local deadline=$((SECONDS + 10)) shot="$VANTREL_SCRATCH/pixel.png"
  while [ $SECONDS -lt $deadline ]; do
    import -window root -screen "$shot" 2>/dev/null
    convert "$shot" -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | grep -qi '#FFFFFF' && return 0
    sleep 0.05
  done
  return 1
}

# Measures once where a white pixel of the digits lies inside the clock.
folder=$(e2e_install)
printf '%s' "$ordinary" >"$folder/zuvirozo.ini"
e2e_start "$folder"
e2e_check "the clock starts" e2e_has_window MainFrm
e2e_clock_drawn
read -r left top _ <<<"$(e2e_bounds MainFrm)"
read -r grab_x grab_y <<<"$(e2e_digit_pixel kill-measure)"
e2e_check "a digit pixel to grab" test -n "${grab_x:-}"
grab_dx=$((grab_x - left))
grab_dy=$((grab_y - top))
e2e_probe close MainFrm
e2e_exit_code "$folder" >/dev/null

run_kills() {
  local name=$1 original=$2 limit_ms=$3 folder settings i pid place x y dx dy wx wy shown
  local refused=0
  KILL_OLD=0 KILL_NEW=0 KILL_BROKEN=0
  folder=$(e2e_install)
  settings="$folder/zuvirozo.ini"
  cp "$original" "$settings"
  local started=$SECONDS
  # Another program reads the file all along: it must never find it missing
  # or empty.
  local seen="$VANTREL_SCRATCH/reader-$RANDOM.txt"
  (while :; do [ -s "$settings" ] || echo "missing or empty" >>"$seen"; sleep 0.002; done) &
  local reader=$!
  for i in $(seq 1 "$KILLS"); do
    place=$(settings_place "$settings")
    x=${place%,*}
    y=${place#*,}
    (cd "$folder" && exec wine ./Vantrel.exe >/dev/null 2>&1) &
    pid=$!
    if ! wid=$(clock_window "$pid"); then
      refused=$((refused + 1))
      echo "kill $i: the clock did not start"
      kill -9 "$pid" 2>/dev/null
      wait "$pid" 2>/dev/null
      continue
    fi
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    shown="$X,$Y"
    [ "$shown" = "$place" ] || {
      echo "kill $i: the clock opened at $shown, the file says $place"
      KILL_BROKEN=$((KILL_BROKEN + 1))
    }
    white_at "$((x + grab_dx))" "$((y + grab_dy))" || echo "kill $i: no digits at the grab point"
    if [ "$x" -lt 300 ]; then dx=100 dy=50; else dx=-100 dy=-50; fi
    xdotool mousemove "$((x + grab_dx))" "$((y + grab_dy))" mousedown 1 \
      mousemove "$((x + grab_dx + dx))" "$((y + grab_dy + dy))" mouseup 1
    sleep "0.$(printf '%03d' $((RANDOM % limit_ms)))"
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    settings_count_kill "kill $i" "$settings" "$original" "$place" "$((x + dx)),$((y + dy))"
  done
  kill "$reader"
  wait "$reader" 2>/dev/null
  echo "$name: $KILLS kills in $((SECONDS - started)) s: old file $KILL_OLD, new file $KILL_NEW, broken $KILL_BROKEN, failed starts $refused"
  e2e_check "$name: every kill left the old or the new file, whole" test "$KILL_BROKEN" = 0
  e2e_check "$name: every start after a kill worked" test "$refused" = 0
  e2e_check "$name: a reader never found the file missing or empty" test ! -s "$seen"
  e2e_check "$name: kills hit before and after the replacement" test "$KILL_OLD" -gt 0 -a "$KILL_NEW" -gt 0
  e2e_check "$name: at most the one temporary file is left" \
    test "$(find "$folder" -name 'zuvirozo.ini.*' | wc -l)" -le 1
}

printf '%s' "$ordinary" >"$VANTREL_SCRATCH/ordinary.ini"
run_kills "ordinary file" "$VANTREL_SCRATCH/ordinary.ini" 60
run_kills "2 MB file" "$big" 500
e2e_finish
