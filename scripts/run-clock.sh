#!/usr/bin/env bash
# Starts the 32-bit clock under Wine from a folder of its own (its settings
# file lives beside it). With no X display it starts a private virtual one,
# says so, and saves a screenshot.
set -u
build_dir=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
run_dir="$build_dir/run"
mkdir -p "$run_dir"
cp "$build_dir/Vantrel.exe" "$run_dir/"

. "$here/../tests/harness/wine-env.sh"

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  echo "Starting Vantrel on $DISPLAY (settings: $run_dir/zuvirozo.ini)"
  vantrel_setup "$run_dir"  # a prefix of its own, apart from the tests'
  trap - EXIT
  cd "$run_dir" && exec wine ./Vantrel.exe
fi

vantrel_setup "$run_dir"
vantrel_start_display || exit 1
xsetroot -solid '#3070a0'
echo "No X display: running Vantrel on a private virtual display $DISPLAY"
(cd "$run_dir" && wine ./Vantrel.exe) &
vantrel_wait_for 30 bash -c "xdotool search --onlyvisible --name '^MainFrm$' >/dev/null 2>&1"
sleep 1.5  # let the first ticks paint
shot="$build_dir/vantrel-screenshot.png"
# Wine's own notification area opens at the top-left corner, over the clock's
# default place: it stays out of the picture and comes back right after.
tray=$(xdotool search --onlyvisible --name '^Wine System Tray$' 2>/dev/null | head -n 1)
[ -n "$tray" ] && xdotool windowunmap --sync "$tray"
import -window root -screen "$shot.tmp.png" && convert "$shot.tmp.png" -depth 8 "$shot"
[ -n "$tray" ] && xdotool windowmap --sync "$tray"
rm -f "$shot.tmp.png"
echo "Screenshot of the running clock: $shot"
echo "The clock keeps running on $DISPLAY; press Ctrl+C to stop it."
wait
