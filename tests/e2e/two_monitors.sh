#!/usr/bin/env bash
# With a second monitor right of the first, a clock saved on it starts there;
# once that monitor is gone, the same file starts the clock on the first
# monitor and keeps the saved place.
set -u
. "$(dirname "$0")/../harness/clock-e2e.sh"

# Xvfb gives Wine either one monitor or, with Xinerama, two at the same place.
# Xorg with its dummy video driver has RandR outputs that xrandr turns on and
# off, and Wine follows them: 1280x800 at 0,0 and 1024x768 at 1280,0, so the
# screen also holds a strip below the second that lies on no monitor.
if ! command -v Xorg >/dev/null || [ ! -e /usr/lib/xorg/modules/drivers/dummy_drv.so ]; then
  echo "skipped: needs Xorg and its dummy video driver (xserver-xorg-core, xserver-xorg-video-dummy)"
  exit 77
fi
e2e_setup_without_display "$1" "$2"

xorg_folder="$VANTREL_SCRATCH/xorg"
mkdir -p "$xorg_folder/conf.d"
# The empty folder stands for the system's xorg.conf.d, so nothing from this
# machine's configuration comes in. Xorg looks for a relative -config path in
# its own folders.
xorg_config="$(cd "$(dirname "$0")/../harness" && pwd)/xorg-dummy-two-outputs.conf"
if ! vantrel_start_server Xorg -config "$xorg_config" -configdir "$xorg_folder/conf.d" \
  -logfile "$xorg_folder/Xorg.log" -novtswitch -sharevts; then
  echo "skipped: Xorg with the dummy driver does not start here:"
  grep '(EE)' "$xorg_folder/Xorg.log" 2>/dev/null | head -n 5
  exit 77
fi
e2e_paint_root

# The monitors as RandR has them, one "WxH+X+Y" a line.
randr_monitors() {
  xrandr --listmonitors | sed -n 's|^ *[0-9]*: [+*]* *[^ ]* \([0-9]*\)/[0-9]*x\([0-9]*\)/[0-9]*\(+[0-9]*+[0-9]*\) .*|\1x\2\3|p'
}

# Starts the clock from a file saved at PLACE ("X,Y") and checks for the case
# NAME that it is drawn with its bounds inside the monitor LEFT TOP RIGHT
# BOTTOM, and that the file still holds PLACE.
check_start() {
  local name=$1 place=$2 monitor_left=$3 monitor_top=$4 monitor_right=$5 monitor_bottom=$6
  local folder left top right bottom
  folder=$(e2e_install)
  printf '[System]\r\nLastPositX=%s\r\nLastPositY=%s\r\n' "${place%,*}" "${place#*,}" \
    >"$folder/zuvirozo.ini"
  e2e_start "$folder"
  e2e_check "$name: the clock starts" e2e_has_window MainFrm
  e2e_check "$name: and draws its digits" e2e_clock_drawn
  read -r left top right bottom <<<"$(e2e_bounds MainFrm)"
  e2e_check "$name: inside $monitor_left,$monitor_top,$monitor_right,$monitor_bottom ($left,$top,$right,$bottom)" \
    test "$left" -ge "$monitor_left" -a "$top" -ge "$monitor_top" \
    -a "$right" -le "$monitor_right" -a "$bottom" -le "$monitor_bottom"
  CLOCK_LEFT=$left CLOCK_TOP=$top
  e2e_screenshot "two-monitors-${name// /-}" >/dev/null
  e2e_check "$name: the file keeps the saved place" \
    test "$(tr -d '\r' <"$folder/zuvirozo.ini" | grep -E '^LastPosit[XY]=' | tr '\n' ' ')" = \
    "LastPositX=${place%,*} LastPositY=${place#*,} "
  wineserver -k
}

if ! { xrandr --addmode DUMMY1 1024x768 && xrandr --output DUMMY1 --mode 1024x768 --right-of DUMMY0; }; then
  echo "skipped: the dummy driver here has no second output to turn on"
  exit 77
fi
heads=$(randr_monitors | tr '\n' ' ')
e2e_check "the X server has two monitors side by side ($heads)" test "$heads" = "1280x800+0+0 1024x768+1280+0 "
monitors=$(e2e_probe monitors | tr '\n' ' ')
e2e_check "and Wine has them at their places ($monitors)" test "$monitors" = "0 0 1280 800 1280 0 2304 768 "
check_start "saved on the second" 1500,200 1280 0 2304 768
e2e_check "saved on the second: at the saved place ($CLOCK_LEFT,$CLOCK_TOP)" \
  test "$CLOCK_LEFT,$CLOCK_TOP" = 1500,200
# On the screen but on neither monitor: the nearest is the second.
check_start "saved below the second" 1500,790 1280 0 2304 768

# The second monitor is unplugged: its output goes off and the screen shrinks
# to the first. Wine updates its list of monitors, but sends running programs
# no WM_DISPLAYCHANGE for a change it did not make itself, so the clock meets
# the new layout at its next start.
xrandr --output DUMMY1 --off --fb 1280x800
heads=$(randr_monitors | tr '\n' ' ')
e2e_check "the second monitor is gone ($heads)" test "$heads" = "1280x800+0+0 "
monitors=$(e2e_probe monitors | tr '\n' ' ')
e2e_check "for Wine too ($monitors)" test "$monitors" = "0 0 1280 800 "
check_start "second monitor gone" 1500,200 0 0 1280 800
e2e_finish
