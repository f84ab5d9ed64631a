#!/usr/bin/env bash
# Shared helpers of the Linux end-to-end tests; a test sources this file and
# calls vl_setup first. Every test gets its own X display (Xvfb on a free
# number), its own XDG folders and HOME, no session bus unless it starts one,
# and a copy of nothing: the program runs from the build. Everything started
# here is stopped on exit, by process id.
#
# Environment (set by ctest; the defaults suit a run from the source tree):
#   VANTREL_BIN        the program               (build/linux/vantrel)
#   VANTREL_SOURCE_DIR the source tree
#   VANTREL_BUILD_DIR  the build folder; screenshots go to
#                      $VANTREL_BUILD_DIR/test-artifacts/<test name>/
#   VL_SCREEN          Xvfb's screen, e.g. 1024x768x24 (the default)
#   VL_DPI             when set, Xvfb's -dpi and the Xft.dpi resource
#
# Exit 77 marks a test as skipped.
set -u

VANTREL_SOURCE_DIR=${VANTREL_SOURCE_DIR:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}
VANTREL_BUILD_DIR=${VANTREL_BUILD_DIR:-$VANTREL_SOURCE_DIR/build/linux}
VANTREL_BIN=${VANTREL_BIN:-$VANTREL_BUILD_DIR/vantrel}
VL_NAME=$(basename "${BASH_SOURCE[1]:-$0}" .sh)
VL_ARTIFACTS=$VANTREL_BUILD_DIR/test-artifacts/$VL_NAME
VL_PIDS=()
VL_CLOCK_PID=""
VL_CLOCK_WIN=""

vl_log() { echo "[$VL_NAME] $*" >&2; }
vl_fail() {
  vl_log "FAIL: $*"
  [ -f "${VL_TMP:-/nonexistent}/clock.log" ] && sed 's/^/  clock: /' "$VL_TMP/clock.log" >&2
  exit 1
}
vl_skip() {
  vl_log "SKIP: $*"
  exit 77
}

# vl_wait_for SECONDS COMMAND...: runs COMMAND until it succeeds; fails after
# SECONDS.
vl_wait_for() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.05
  done
}

# Starts a background process and remembers it for the cleanup.
vl_spawn() {
  "$@" &
  VL_PIDS+=($!)
}

vl_cleanup() {
  local pid
  for ((i = ${#VL_PIDS[@]} - 1; i >= 0; i--)); do
    pid=${VL_PIDS[$i]}
    kill "$pid" 2>/dev/null
  done
  for pid in "${VL_PIDS[@]}"; do
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    kill -9 "$pid" 2>/dev/null
  done
  [ -n "${VL_TMP:-}" ] && rm -rf "$VL_TMP"
}

vl_setup() {
  for tool in Xvfb xdotool xprop xwininfo import convert; do
    command -v "$tool" >/dev/null || vl_skip "$tool is not installed"
  done
  [ -x "$VANTREL_BIN" ] || vl_fail "no program at $VANTREL_BIN"
  VL_TMP=$(mktemp -d /tmp/vantrel-linux-e2e.XXXXXX)
  trap vl_cleanup EXIT
  mkdir -p "$VL_ARTIFACTS" "$VL_TMP/home" "$VL_TMP/config" "$VL_TMP/runtime" "$VL_TMP/bin"
  chmod 700 "$VL_TMP/runtime"
  export HOME=$VL_TMP/home XDG_CONFIG_HOME=$VL_TMP/config XDG_RUNTIME_DIR=$VL_TMP/runtime
  export XDG_CURRENT_DESKTOP=""
  # No session bus: the tray speaks XEmbed unless a test starts a bus.
  export DBUS_SESSION_BUS_ADDRESS=disabled:
  unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS WAYLAND_DISPLAY
  export LANG=C.UTF-8 LC_ALL=C.UTF-8 TZ=${TZ:-UTC}
  vl_start_display
}

# A private X server on a free display number, chosen by the server itself.
vl_start_display() {
  local dpi_args=() number_file=$VL_TMP/display-number
  [ -n "${VL_DPI:-}" ] && dpi_args=(-dpi "$VL_DPI")
  Xvfb -displayfd 3 -screen 0 "${VL_SCREEN:-1024x768x24}" -nolisten tcp -noreset "${dpi_args[@]}" \
    3>"$number_file" 2>"$VL_TMP/xvfb.log" &
  VL_PIDS+=($!)
  vl_wait_for 20 grep -q '[0-9]' "$number_file" || vl_fail "Xvfb did not start"
  export DISPLAY=:$(tr -dc 0-9 <"$number_file")
  vl_wait_for 20 xprop -root _NET_SUPPORTED || vl_fail "display $DISPLAY does not answer"
  xsetroot -solid '#3070a0' 2>/dev/null
  if [ -n "${VL_DPI:-}" ]; then echo "Xft.dpi: $VL_DPI" | xrdb -merge; fi
}

# Whether a selection (e.g. _NET_SYSTEM_TRAY_S0, _NET_WM_CM_S0) has an owner.
vl_selection_owned() {
  python3 - "$1" <<'PY'
import ctypes, ctypes.util, sys
x = ctypes.CDLL(ctypes.util.find_library("X11"))
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XInternAtom.restype = ctypes.c_ulong
x.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XGetSelectionOwner.restype = ctypes.c_ulong
d = x.XOpenDisplay(None)
sys.exit(0 if d and x.XGetSelectionOwner(d, x.XInternAtom(d, sys.argv[1].encode(), 0)) else 1)
PY
}

# openbox, a real EWMH window manager.
vl_start_wm() {
  command -v openbox >/dev/null || vl_skip "openbox is not installed"
  vl_spawn openbox --sm-disable 2>"$VL_TMP/openbox.log"
  vl_wait_for 20 vl_selection_owned WM_S0 || vl_fail "openbox did not start"
}

# trayer, an XEmbed notification area, at the bottom right.
vl_start_tray() {
  command -v trayer >/dev/null || vl_skip "trayer is not installed"
  vl_spawn trayer --edge bottom --align right --widthtype request --height 32 --expand true \
    --transparent false --tint 0x404040 --SetDockType true --SetPartialStrut true \
    2>"$VL_TMP/trayer.log"
  vl_wait_for 20 vl_selection_owned _NET_SYSTEM_TRAY_S0 || vl_fail "trayer did not start"
  # The window manager has taken the panel's strut off the free area.
  vl_wait_for 20 vl_work_area_reserved || vl_fail "the panel reserves no space"
}

vl_work_area_reserved() {
  local screen_height
  screen_height=$(xdpyinfo | awk '/dimensions:/ {split($2, s, "x"); print s[2]}')
  [ "$(xprop -root _NET_WORKAREA | awk -F', ' '{print $4}')" -lt "$screen_height" ]
}

vl_start_compositor() {
  command -v xcompmgr >/dev/null || vl_skip "xcompmgr is not installed"
  vl_spawn xcompmgr 2>>"$VL_TMP/xcompmgr.log"
  VL_COMPOSITOR_PID=${VL_PIDS[-1]}
  vl_wait_for 20 vl_selection_owned _NET_WM_CM_S0 || vl_fail "xcompmgr did not start"
}

vl_stop_compositor() {
  kill "$VL_COMPOSITOR_PID"
  vl_wait_for 20 eval '! vl_selection_owned _NET_WM_CM_S0' || vl_fail "xcompmgr did not end"
}

# A private session bus; sets DBUS_SESSION_BUS_ADDRESS.
vl_start_session_bus() {
  command -v dbus-daemon >/dev/null || vl_skip "dbus-daemon is not installed"
  local address_file=$VL_TMP/bus-address
  vl_spawn dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$address_file"
  vl_wait_for 20 test -s "$address_file" || vl_fail "dbus-daemon did not start"
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$address_file")
  export DBUS_SESSION_BUS_ADDRESS
}

vl_settings_file() { echo "$XDG_CONFIG_HOME/vantrel/zuvirozo.ini"; }

# vl_setting KEY: the value of KEY in the settings file (line ends of either kind).
vl_setting() { tr -d '\r' 2>/dev/null <"$(vl_settings_file)" | sed -n "s/^$1=//p" | head -n 1; }
# vl_setting_is KEY VALUE: for vl_wait_for.
vl_setting_is() { [ "$(vl_setting "$1")" = "$2" ]; }

# The clock's window id, once it is mapped.
vl_clock_window() { vl_window_titled Vantrel; }

# Starts the clock (extra arguments go to it) and waits for its window:
# VL_CLOCK_PID and VL_CLOCK_WIN.
vl_start_clock() {
  vl_spawn "$VANTREL_BIN" "$@" >"$VL_TMP/clock.log" 2>&1
  VL_CLOCK_PID=$!
  vl_wait_for 30 vl_clock_window || vl_fail "the clock window did not appear"
  VL_CLOCK_WIN=$(vl_clock_window)
}

# Ends the clock with a signal (TERM by default) and waits for it.
vl_stop_clock() {
  [ -n "$VL_CLOCK_PID" ] || return 0
  kill "-${1:-TERM}" "$VL_CLOCK_PID" 2>/dev/null
  wait "$VL_CLOCK_PID" 2>/dev/null
  VL_CLOCK_PID=""
}

# Whether the clock process still runs.
vl_clock_running() { [ -n "$VL_CLOCK_PID" ] && kill -0 "$VL_CLOCK_PID" 2>/dev/null; }

# vl_pointer_to X Y: moves the pointer there and waits until it is there
# (xdotool's own wait takes long when the pointer does not move).
vl_pointer_to() {
  local X Y SCREEN WINDOW
  eval "$(xdotool getmouselocation --shell)"
  [ "$X $Y" = "$1 $2" ] || xdotool mousemove --sync "$1" "$2"
}

# The child of the root window that holds window ID: the window manager's frame
# of it, or ID itself. The pointer's window as xdotool reports it is one of these.
vl_toplevel() {
  local id=$1 parent
  for _ in 1 2 3 4 5 6; do
    parent=$(xwininfo -children -id "$id" | awk '/Parent window id/ {print $4}')
    [ -n "$parent" ] && [[ $(xwininfo -children -id "$id") != *"Parent window id: $parent (the root window)"* ]] ||
      break
    id=$parent
  done
  printf '%d\n' "$id"
}

# The clock's place on the screen: "X Y W H".
vl_window_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /^ *Width/ {w=$2} /^ *Height/ {h=$2} END {print x, y, w, h}'
}

# vl_screenshot NAME: the whole screen as $VL_ARTIFACTS/NAME.png; prints the path.
vl_screenshot() {
  local file=$VL_ARTIFACTS/$1.png
  import -window root -screen "$file.tmp.png" 2>/dev/null && convert "$file.tmp.png" -depth 8 "$file" &&
    rm -f "$file.tmp.png" || vl_fail "no screenshot"
  echo "$file"
}

# vl_pixel FILE X Y: the pixel's colour as RRGGBB.
vl_pixel() { convert "$1" -crop "1x1+$2+$3" -depth 8 -format '%[hex:p{0,0}]' info:; }

# vl_count_colour FILE RRGGBB [X Y W H]: how many pixels have exactly that colour.
vl_count_colour() {
  local file=$1 colour=$2 crop=()
  [ $# -ge 6 ] && crop=(-crop "${5}x${6}+${3}+${4}" +repage)
  convert "$file" "${crop[@]}" -depth 8 txt:- | grep -ci "#$colour\b" || true
}

# vl_digit_point [COLOUR]: "X Y" on the screen of the first pixel of the
# clock's digits (white by default), from a fresh screenshot.
vl_digit_point() {
  local shot x y w h
  read -r x y w h < <(vl_window_geometry "$VL_CLOCK_WIN")
  shot=$(vl_screenshot digits)
  convert "$shot" -crop "${w}x${h}+${x}+${y}" +repage -depth 8 txt:- |
    awk -v x="$x" -v y="$y" -v c="#${1:-FFFFFF}" -F'[,: ]+' 'toupper($0) ~ c {print x + $1, y + $2; exit}'
}

# The clock's icon once docked in trayer: its window id.
vl_tray_icon() {
  local panels=" " window id
  for window in $(xdotool search --class '^trayer$' 2>/dev/null); do
    panels+="$(vl_toplevel "$window") "
  done
  for id in $(xdotool search --onlyvisible --classname '^vantrel$' 2>/dev/null); do
    [[ $panels == *" $(vl_toplevel "$id") "* ]] && echo "$id" && return 0
  done
  return 1
}

# vl_override_window tooltip|menu: a tooltip or a popup menu of the program
# that shows now (override-redirect windows, told apart by their type).
vl_override_window() {
  local id tooltip
  for id in $(xdotool search --onlyvisible --classname '^vantrel$' 2>/dev/null); do
    # Not the clock, nor the icon that a notification area took in.
    [ "$id" != "$VL_CLOCK_WIN" ] && [ "$(vl_toplevel "$id")" = "$id" ] &&
      xwininfo -id "$id" | grep -q 'Override Redirect State: yes' || continue
    tooltip=menu
    xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_TOOLTIP && tooltip=tooltip
    [ "$tooltip" = "$1" ] && echo "$id" && return 0
  done
  return 1
}
vl_tooltip() { vl_override_window tooltip; }
vl_popup_menu() { vl_override_window menu; }
vl_no_popup_menu() { ! vl_popup_menu; }

# The visible window with exactly this title, e.g. a dialog.
vl_window_titled() {
  local id
  for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
    [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && echo "$id" && return 0
  done
  return 1
}

# vl_stand_in NAME: a program NAME on PATH that records its arguments in
# $VL_TMP/NAME.called.
vl_stand_in() {
  cat >"$VL_TMP/bin/$1" <<SH
#!/bin/sh
echo "\$*" > "$VL_TMP/$1.called"
SH
  chmod +x "$VL_TMP/bin/$1"
  export PATH=$VL_TMP/bin:$PATH
}
