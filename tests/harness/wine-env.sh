# Shared by every test that runs a Windows program: a private Wine prefix under
# the build folder, a private X display, and a scratch folder per test.
# Source it, then call vantrel_setup BUILD_DIR. With VANTREL_DPI set (96, 144,
# 192 ...) the test runs in a second prefix, shared by every DPI, whose screen
# is set to that many pixels per inch before the test starts: Wine reads the
# setting at each program's start, so one prefix serves all DPIs (making a
# prefix costs far more than setting it). Tests of different DPIs must then
# not run at the same time; ctest runs every Wine test serially.

vantrel_setup() {
  VANTREL_BUILD_DIR=$(cd "$1" && pwd)
  unset WINEPREFIX
  vantrel_use_locale "${VANTREL_LOCALE:-ja_JP.UTF-8}"
  export WINEPREFIX="$VANTREL_BUILD_DIR/wine-prefix${VANTREL_DPI:+-dpi}"
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="
  # One prefix per build folder, made once; a lock keeps parallel tests from racing.
  (
    flock 9
    if [ ! -f "$WINEPREFIX/.vantrel-ready" ]; then
      rm -rf "$WINEPREFIX"
      DISPLAY= wineboot -i >/dev/null 2>&1 || true
      # No window manager runs on the test displays: Wine frames and focuses its
      # windows itself, so a clicked clock is never re-mapped mid-drag.
      wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
      wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1
      wineserver -w
      touch "$WINEPREFIX/.vantrel-ready"
    fi
    if [ -n "${VANTREL_DPI:-}" ]; then
      wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$VANTREL_DPI" \
        /f >/dev/null 2>&1
      # The desktop process that the command started has no display.
      wineserver -k >/dev/null 2>&1
    fi
  ) 9>"$WINEPREFIX.lock"
  VANTREL_SCRATCH=$(mktemp -d "$VANTREL_BUILD_DIR/scratch.XXXXXX")
  trap vantrel_cleanup EXIT
}

# Runs the Windows programs started from now on in the Unix locale LOCALE,
# whose code page Wine takes as the system's ANSI code page: ja_JP.UTF-8 gives
# 932, en_US.UTF-8 1252, and a locale without an ANSI code page of its own
# (hi_IN.UTF-8) gives 65001. Programs still running in the prefix are ended
# first: Wine's own processes keep the locale they started with.
vantrel_use_locale() {
  [ -n "${WINEPREFIX:-}" ] && [ "${LC_ALL:-}" != "$1" ] && wineserver -k >/dev/null 2>&1
  export LANG=$1 LC_ALL=$1
}

# Starts a private Xvfb on a free display number and exports DISPLAY.
vantrel_start_display() {
  vantrel_start_server Xvfb -screen 0 "${1:-1280x800x24}"
}

# Starts the X server SERVER with ARGUMENTS on a free display number and
# exports DISPLAY.
vantrel_start_server() {
  local server=$1 n
  shift
  for n in $(seq 40 140); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    "$server" ":$n" "$@" -nolisten tcp -noreset >/dev/null 2>&1 &
    VANTREL_X_PID=$!
    export DISPLAY=":$n"
    vantrel_wait_for 10 vantrel_server_settled
    # Another run may have taken the number at the same moment: then our server
    # has exited and the display answering is not ours.
    if kill -0 "$VANTREL_X_PID" 2>/dev/null && xdpyinfo >/dev/null 2>&1; then
      return 0
    fi
    vantrel_stop_server
    # A server that failed where no other one runs would fail on any number.
    [ -e "/tmp/.X$n-lock" ] || break
  done
  echo "$server did not start on a free X display" >&2
  return 1
}

# True once the display answers or the server started last has exited.
vantrel_server_settled() {
  xdpyinfo >/dev/null 2>&1 || ! kill -0 "$VANTREL_X_PID" 2>/dev/null
}

vantrel_stop_server() {
  if [ -n "${VANTREL_X_PID:-}" ]; then
    kill "$VANTREL_X_PID" 2>/dev/null
    wait "$VANTREL_X_PID" 2>/dev/null
    unset VANTREL_X_PID
  fi
}

# Runs a command until it succeeds or the seconds run out.
vantrel_wait_for() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  while ! "$@"; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.1
  done
}

# Copies an executable into a fresh folder of its own and prints the new path.
vantrel_sandbox_copy() {
  local dir
  dir=$(mktemp -d "$VANTREL_SCRATCH/run.XXXXXX")
  cp "$1" "$dir/"
  echo "$dir/$(basename "$1")"
}

vantrel_cleanup() {
  wineserver -k >/dev/null 2>&1
  vantrel_stop_server
  [ -n "${VANTREL_KEEP_SCRATCH:-}" ] || rm -rf "$VANTREL_SCRATCH"
}
