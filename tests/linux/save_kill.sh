#!/usr/bin/env bash
# Killing the clock (kill -9) at random moments while it saves the place of a
# drag never leaves a cut or empty settings file: after every kill the file
# holds either the old place or the new one and every other byte as it was,
# and the next start opens the clock at that place; another program reading
# the file all the while never finds it missing or empty. Run on an ordinary
# file and on one of about 2 MB, whose save takes longest.
. "$(dirname "$0")/harness.sh"
. "$(dirname "$0")/../harness/settings-after-kill.sh"
vl_setup
vl_start_wm
KILLS=${VANTREL_KILLS:-40}
settings=$(vl_settings_file)
mkdir -p "$(dirname "$settings")"

ordinary=$'; kept by hand\n\n[System]\nLastPositX=200\nLastPositY=150\n  Mine = 1  \n'\
$'DispFontName=DejaVu Sans Mono\nDispFontSize=14\nDispFontColor=clWhite\nDispFontStyle=0\n'\
$'DispFormat=0\n[ S ]\nA=b\n'
printf '%s' "$ordinary" >"$VL_TMP/ordinary.ini"
big=$VL_TMP/big.ini
{
  printf '%s' "$ordinary"
  printf '[Other]\n'
  seq 1 90000 | sed 's/.*/Key&=some value here/'
} >"$big"

clock_at() {
  local x y _
  read -r x y _ <<<"$(vl_window_geometry "$VL_CLOCK_WIN")"
  [ "$x,$y" = "$1" ]
}

# Kills the clock; its process id leaves the harness's list, so that the
# cleanup never signals a process that has taken the number since.
kill_clock() {
  local pid=$VL_CLOCK_PID kept=() p
  vl_stop_clock KILL
  for p in "${VL_PIDS[@]}"; do [ "$p" = "$pid" ] || kept+=("$p"); done
  VL_PIDS=("${kept[@]}")
}

# Sets DIGIT to "X Y" of a digit pixel once the digits are drawn.
digit_drawn() { DIGIT=$(vl_digit_point) && [ -n "$DIGIT" ]; }

# Where to grab the digits, measured once.
cp "$VL_TMP/ordinary.ini" "$settings"
vl_start_clock
vl_wait_for 10 digit_drawn || vl_fail "no digits drawn"
read -r grab_x grab_y <<<"$DIGIT"
read -r clock_x clock_y _ <<<"$(vl_window_geometry "$VL_CLOCK_WIN")"
grab_dx=$((grab_x - clock_x))
grab_dy=$((grab_y - clock_y))
vl_stop_clock

run_kills() {
  local name=$1 original=$2 limit_us=$3 i place x y dx dy
  local started=$SECONDS
  KILL_OLD=0 KILL_NEW=0 KILL_BROKEN=0
  cp "$original" "$settings"
  local seen=$VL_TMP/reader-$name.txt
  vl_spawn bash -c 'while :; do [ -s "$1" ] || echo "missing or empty" >>"$2"; sleep 0.002; done' \
    _ "$settings" "$seen"
  local reader=$!
  for i in $(seq 1 "$KILLS"); do
    place=$(settings_place "$settings")
    x=${place%,*}
    y=${place#*,}
    vl_start_clock
    vl_wait_for 10 clock_at "$place" || {
      vl_log "$name, kill $i: the clock opened at $(vl_window_geometry "$VL_CLOCK_WIN"), the file says $place"
      KILL_BROKEN=$((KILL_BROKEN + 1))
    }
    if [ "$x" -lt 400 ]; then dx=100 dy=50; else dx=-100 dy=-50; fi
    xdotool mousemove "$((x + grab_dx))" "$((y + grab_dy))" mousedown 1 \
      mousemove "$((x + grab_dx + dx / 2))" "$((y + grab_dy + dy / 2))" \
      mousemove "$((x + grab_dx + dx))" "$((y + grab_dy + dy))"
    # The kill's moment is counted from the release's start: it comes before
    # the clock sees the release, while it saves, or after, at random.
    xdotool mouseup 1 &
    local release=$!
    sleep "0.$(printf "%06d" $((RANDOM * limit_us / 32768)))"
    kill_clock
    wait "$release"
    settings_count_kill "$name, kill $i" "$settings" "$original" "$place" "$((x + dx)),$((y + dy))"
  done
  kill "$reader"
  wait "$reader" 2>/dev/null
  vl_log "$name: $KILLS kills in $((SECONDS - started)) s: old file $KILL_OLD, new file $KILL_NEW, broken $KILL_BROKEN"
  [ "$KILL_BROKEN" = 0 ] || vl_fail "$name: a kill left a broken file or a wrong place"
  [ ! -s "$seen" ] || vl_fail "$name: a reader found the file missing or empty"
  [ "$KILL_OLD" -gt 0 ] && [ "$KILL_NEW" -gt 0 ] ||
    vl_fail "$name: the kills did not hit both before and after the replacement"
  [ "$(find "$(dirname "$settings")" -name 'zuvirozo.ini.*' | wc -l)" -le 1 ] ||
    vl_fail "$name: more than one temporary file is left"
}

run_kills ordinary "$VL_TMP/ordinary.ini" 15000
run_kills 2MB "$big" 150000
vl_log "PASS"
