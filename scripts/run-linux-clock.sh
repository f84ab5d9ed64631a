#!/usr/bin/env bash
# Starts the Linux clock from the build folder. On a desktop it runs as the
# user's clock, with the user's settings. With no X display it starts a
# private virtual one with a window manager and a notification area, says so,
# and saves a screenshot.
set -u
build_dir=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  echo "Starting Vantrel on $DISPLAY (settings: ${XDG_CONFIG_HOME:-$HOME/.config}/vantrel/zuvirozo.ini)"
  exec "$build_dir/vantrel"
fi

export VANTREL_BIN=$build_dir/vantrel VANTREL_BUILD_DIR=$build_dir VANTREL_SOURCE_DIR=$here/..
. "$here/../tests/linux/harness.sh"
VL_ARTIFACTS=$build_dir
vl_setup
vl_start_wm
vl_start_tray
echo "No X display: running Vantrel on a private virtual display $DISPLAY"
vl_start_clock
sleep 1.5 # let the first ticks paint and the icon dock
echo "Screenshot of the running clock: $(vl_screenshot vantrel-screenshot)"
echo "The clock keeps running on $DISPLAY; press Ctrl+C to stop it."
wait "$VL_CLOCK_PID"
