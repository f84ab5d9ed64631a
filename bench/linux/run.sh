#!/usr/bin/env bash
# Compares the Linux clock with `xclock -digital` showing the same time text in
# the same face, size and colour, side by side on a private Xvfb without a
# window manager:
#   bench/linux/run.sh [BUILD_DIR]   (default build/linux, which holds vantrel)
# It prints for each clock the start-up to the digits drawn, the CPU time and
# context switches over BENCH_SECONDS (default 60) of ticking, the resident
# memory, the wake-ups and system calls traced over BENCH_TRACE_SECONDS
# (default 10) after that, and how late each new second is shown, from the
# moments the X server sees the window repainted; then the ratios against the
# targets. BENCH_ROUNDS (default 3) rounds of ticking side by side,
# BENCH_STARTS (default 20) start-ups of each, alternating.
set -u
build_dir=$(cd "${1:-build/linux}" && pwd)
program="$build_dir/vantrel"
rounds=${BENCH_ROUNDS:-3}
seconds=${BENCH_SECONDS:-60}
trace_seconds=${BENCH_TRACE_SECONDS:-10}
starts=${BENCH_STARTS:-20}
here=$(cd "$(dirname "$0")" && pwd)
tools="$here/../tools"
. "$here/../../tests/harness/wine-env.sh"  # its X server functions only

[ -x "$program" ] || { echo "no program at $program: build it with make linux" >&2; exit 1; }
command -v xclock >/dev/null || { echo "xclock is missing (package x11-apps)" >&2; exit 1; }
mkdir -p "$build_dir/bench"
scratch=$(mktemp -d "$build_dir/bench/run.XXXXXX")
trap 'stop_clocks; vantrel_stop_server; rm -rf "$scratch"' EXIT

# Both clocks: DejaVu Sans Mono at 24 points in white, hours, minutes and
# seconds; the screen's logical resolution is 96 dpi for Qt and Xft alike.
face="DejaVu Sans Mono"
points=24
desktop='#3070a0'
export XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -p "$XDG_CONFIG_HOME/vantrel" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf '[System]\nLastPositX=100\nLastPositY=100\nDispFontName=%s\nDispFontSize=%s\nDispFontColor=clWhite\nDispFontStyle=0\nDispFormat=0\n' \
  "$face" "$points" >"$XDG_CONFIG_HOME/vantrel/zuvirozo.ini"
# No session bus, as in the tests (an unset address would have Qt start one):
# the icon finds no notification area either way.
export DBUS_SESSION_BUS_ADDRESS=disabled:
vantrel_start_display 1024x300x24 || exit 1
xsetroot -solid "$desktop"
echo 'Xft.dpi: 96' | xrdb -merge

window_ready="$build_dir/bench/window_ready"
repaint_times="$build_dir/bench/repaint_times"
cc -O2 -Wall -Wextra -Werror -o "$window_ready" "$tools/window_ready.c" -lX11 || exit 1
cc -O2 -Wall -Wextra -Werror -o "$repaint_times" "$tools/repaint_times.c" -lX11 -lXdamage || exit 1

launched=()

# Starts clock NAME (vantrel or xclock) and waits for its digits; sets
# clock_pid and startup_ms, the milliseconds from its start to a white pixel
# in its window.
launch() {
  local title start
  start=$(date +%s%N)
  case $1 in
    vantrel)
      title=Vantrel
      "$program" >/dev/null 2>&1 &
      ;;
    xclock)
      title=xclock
      xclock -digital -strftime %-H:%M:%S -update 1 -face "$face:size=$points" -fg white \
        -bg "$desktop" -padding 0 -bw 0 -title xclock -geometry +500+100 >/dev/null 2>&1 &
      ;;
  esac
  clock_pid=$!
  launched+=("$clock_pid")
  startup_ms=$("$window_ready" "$title" "$start" 30) || { echo "$1: no digits drawn" >&2; return 1; }
}

stop_clocks() {
  local pid
  for pid in "${launched[@]}"; do
    kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  launched=()
}

. "$tools/process_figures.sh"
BENCH_TRACES=$scratch
pss_kb() { awk '$1 == "Pss:" {print $2}' "/proc/$1/smaps_rollup"; }


results="$scratch/results.txt"
repaints="$scratch/repaints.txt"
for round in $(seq 1 "$rounds"); do
  echo "round $round of $rounds: both clocks ticking for $seconds s"
  launch vantrel || exit 1
  vantrel_pid=$clock_pid
  launch xclock || exit 1
  xclock_pid=$clock_pid
  sleep 2
  declare -A cpu0 switches0
  for name in vantrel xclock; do
    pid_var=${name}_pid
    cpu0[$name]=$(cpu_us "${!pid_var}")
    switches0[$name]=$(context_switches "${!pid_var}")
  done
  "$repaint_times" Vantrel "$seconds" | sed "s/^/vantrel $round /" >>"$repaints" &
  watch_vantrel=$!
  "$repaint_times" xclock "$seconds" | sed "s/^/xclock $round /" >>"$repaints" &
  watch_xclock=$!
  sleep "$seconds"
  wait "$watch_vantrel" "$watch_xclock"
  [ "$round" = 1 ] && import -window root -screen "$build_dir/bench/linux-side-by-side.png" 2>/dev/null
  declare -A figures
  for name in vantrel xclock; do
    pid_var=${name}_pid
    pid=${!pid_var}
    figures[$name]="$(($(cpu_us "$pid") - cpu0[$name])) $(($(context_switches "$pid") - switches0[$name]))\
 $(status_kb "$pid" VmRSS) $(pss_kb "$pid") $(status_kb "$pid" VmHWM) $(ls /proc/"$pid"/task | wc -l)"
  done
  # Traced after the ticking figures, which the tracer would slow down; both
  # at once.
  traced_wakeups "$vantrel_pid" "$trace_seconds" >"$scratch/traced.vantrel" &
  tracer=$!
  traced_wakeups "$xclock_pid" "$trace_seconds" >"$scratch/traced.xclock"
  wait "$tracer"
  for name in vantrel xclock; do
    echo "$name ${figures[$name]} $(cat "$scratch/traced.$name")" >>"$results"
  done
  stop_clocks
done

startups="$scratch/startups.txt"
for i in $(seq 1 "$starts"); do
  for name in vantrel xclock; do
    launch "$name" || exit 1
    echo "$name $startup_ms" >>"$startups"
    stop_clocks
  done
done
echo "screenshot of the two clocks: $build_dir/bench/linux-side-by-side.png"

PYTHONPATH="$tools" python3 - "$results" "$startups" "$repaints" "$seconds" "$trace_seconds" <<'PY'
import statistics, sys
import tick_lags
results = [line.split() for line in open(sys.argv[1])]
starts = [line.split() for line in open(sys.argv[2])]
seconds, trace_seconds = int(sys.argv[4]), int(sys.argv[5])
def column(name, index, factor=1):
    return [float(r[index]) * factor for r in results if r[0] == name]
# name, Vantrel's values, xclock's values, the target for the ratio or None
figures = [
    (f"start-up to the digits (ms), {len(starts) // 2} of each",
     [float(r[1]) for r in starts if r[0] == "vantrel"],
     [float(r[1]) for r in starts if r[0] == "xclock"], None),
    (f"CPU over {seconds} s (ms)", column("vantrel", 1, 0.001), column("xclock", 1, 0.001), 2),
    ("context switches per second", column("vantrel", 2, 1 / seconds),
     column("xclock", 2, 1 / seconds), None),
    ("resident memory (KiB)", column("vantrel", 3), column("xclock", 3), 4),
    ("proportional set size (KiB)", column("vantrel", 4), column("xclock", 4), None),
    ("resident memory, peak (KiB)", column("vantrel", 5), column("xclock", 5), None),
    ("threads", column("vantrel", 6), column("xclock", 6), None),
    ("wake-ups per second", column("vantrel", 7, 1 / trace_seconds),
     column("xclock", 7, 1 / trace_seconds), None),
    ("system calls per second", column("vantrel", 8, 1 / trace_seconds),
     column("xclock", 8, 1 / trace_seconds), None),
]
def summary(values):
    return f"{statistics.median(values):10.2f} ({min(values):.2f}-{max(values):.2f})"
print(f"\n{'figure':38} {'Vantrel median (range)':>30} {'xclock median (range)':>30} {'ratio':>7}  target")
for name, a, b, target in figures:
    ratio = statistics.median(a) / statistics.median(b) if statistics.median(b) else float("nan")
    verdict = f"<= {target}x: {'met' if ratio <= target else 'NOT met'}" if target else ""
    print(f"{name:38} {summary(a):>30} {summary(b):>30} {ratio:7.2f}  {verdict}")
wakeups = statistics.median(column("vantrel", 7, 1 / trace_seconds))
print(f"Vantrel's wake-ups: {wakeups:.2f} a second; target <= 2: {'met' if wakeups <= 2 else 'NOT met'}")

runs = tick_lags.read_repaints(sys.argv[3])
vantrel, xclock = tick_lags.lags(runs, "vantrel"), tick_lags.lags(runs, "xclock")
print(f"\nnew second shown after its boundary, {len(vantrel[0])} ticks of Vantrel and"
      f" {len(xclock[0])} of xclock")
tick_lags.print_lag_table([("Vantrel", vantrel), ("xclock", xclock)])
if vantrel[0]:
    met = (statistics.median(vantrel[0]) <= 5 and max(vantrel[0]) <= 20 and not vantrel[1]
           and not vantrel[2])
    print(f"Vantrel's targets (median <= 5 ms, worst <= 20 ms, none skipped or shown twice):"
          f" {'met' if met else 'NOT met'}")
PY
