#!/usr/bin/env bash
# Compares Vantrel with a minimal reference clock under Wine on a private
# display, alternating the two (after one warm-up run of each), and prints for
# every figure the median with its range and the ratio Vantrel / reference,
# taken pair by pair; then how late each clock shows each new second, from
# the moments the X server sees its window repainted.
#   BENCH_PAIRS (default 5) pairs, BENCH_SECONDS (default 60) of ticking each,
#   then BENCH_TRACE_SECONDS (default 10) under strace to count wake-ups;
#   BENCH_STARTS (default 30) further pairs of start-ups alone, as start-up
#   varies far more from run to run than the other figures; and last
#   BENCH_CLICK_SECONDS (default 60) of clicks on Vantrel's digits released at
#   random moments, to count the seconds that begin with no button held and
#   yet are shown late or never.
set -u
build_dir=$(cd "${1:-build/win32}" && pwd)
pairs=${BENCH_PAIRS:-5}
seconds=${BENCH_SECONDS:-60}
trace_seconds=${BENCH_TRACE_SECONDS:-10}
starts=${BENCH_STARTS:-30}
click_seconds=${BENCH_CLICK_SECONDS:-60}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../tests/harness/wine-env.sh"
# A prefix of its own: no test or other clock shares its server or its
# single-instance name.
mkdir -p "$build_dir/bench"
vantrel_setup "$build_dir/bench"
vantrel_start_display || exit 1
xsetroot -solid '#3070a0'
wineserver -p  # a server that stays up between runs, the same for both programs
# Wine starts its desktop process with the first window of a session and ends
# it with the last; a minimised window kept open holds it, as a running shell
# is always there on Windows, so that each start-up is the program's own.
wine start /min notepad >/dev/null 2>&1
results="$VANTREL_SCRATCH/results.txt"
startups="$VANTREL_SCRATCH/startups.txt"
repaints="$VANTREL_SCRATCH/repaints.txt"
run_repaints="$VANTREL_SCRATCH/run_repaints.txt"
clicks="$VANTREL_SCRATCH/clicks.txt"
click_drawings="$VANTREL_SCRATCH/click_drawings.txt"
# Watches the display every 2 ms, where a shell loop of screenshots
# would round the start-up up to its own pace.
window_ready="$build_dir/bench/window_ready"
cc -O2 -Wall -Wextra -Werror -o "$window_ready" "$here/tools/window_ready.c" -lX11 || exit 1
# Timestamps each repaint of a window, as the X server reports it (DAMAGE).
repaint_times="$build_dir/bench/repaint_times"
cc -O2 -Wall -Wextra -Werror -o "$repaint_times" "$here/tools/repaint_times.c" -lX11 -lXdamage ||
  exit 1
# Clicks at random moments through the X server's test extension.
click_phases="$build_dir/bench/click_phases"
cc -O2 -Wall -Wextra -Werror -o "$click_phases" "$here/tools/click_phases.c" -lX11 -lXtst || exit 1

# CPU time (user + system) of a process and all its threads, in microseconds:
# the scheduler's own account, finer than the 10 ms ticks of /proc/PID/stat.
cpu_us() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{n += $1} END {printf "%d\n", n / 1000}'; }
# Context switches of all threads. Under Wine every call into the Wine server
# is a round trip that blocks for microseconds, so this counts those too.
context_switches() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/ctxt_switches/ {n += $2} END {print n + 0}'; }
# Traces every thread of the process for SECONDS and prints "WAKEUPS SYSCALLS":
# a wake-up is a return from a blocking call that waited 2 ms or more (server
# round trips take microseconds, even traced); the system calls show the work
# done per wake-up.
traced_wakeups() {
  local trace="$VANTREL_SCRATCH/trace.$1"
  timeout --signal=INT "$2" strace -f -qq -T -p "$1" -o "$trace" 2>/dev/null
  awk '!/resumed>/ { calls++ } match($0, /<[0-9.]+>$/) { if (substr($0, RSTART + 1, RLENGTH - 2) + 0 >= 0.002) woke++ }
       END { print woke + 0, calls + 0 }' "$trace"
}
# The newest process matching PATTERN that runs in this benchmark's prefix
# (other Wine prefixes may be busy on the same machine).
prefix_pid() {
  local pid
  for pid in $(pgrep -f "$1" | sort -rn); do
    tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qx "WINEPREFIX=$WINEPREFIX" && { echo "$pid"; return; }
  done
}
status_kb() { awk -v key="$2:" '$1 == key {print $2}' "/proc/$1/status"; }

# Starts a fresh copy of EXE and waits until its window TITLE is mapped with
# its digits drawn (a white pixel inside it); sets launched_pid and
# startup_ms, the time from process start to then.
launch() {
  local exe=$1 title=$2 copy start
  copy=$(vantrel_sandbox_copy "$exe")
  # Vantrel at the reference's place, clear of Wine's notification area at
  # the top-left corner, which would otherwise cover the clock's default place.
  printf '[System]\r\nLastPositX=400\r\nLastPositY=300\r\n' >"$(dirname "$copy")/zuvirozo.ini"
  start=$(date +%s%N)
  (cd "$(dirname "$copy")" && exec wine "./$(basename "$copy")") >/dev/null 2>&1 &
  startup_ms=$("$window_ready" "$title" "$start" 60) || { echo "no window" >&2; return 1; }
  launched_pid=$(prefix_pid "$(basename "$copy")")
}

stop_program() {
  kill "$1"
  vantrel_wait_for 10 bash -c "! kill -0 $1 2>/dev/null"
}

# Runs one program: prints "startup_ms cpu_us server_cpu_us rss_kb peak_kb
# wakeups syscalls context_switches", the counts over their own spans, and
# leaves the moments of its repaints while it ticked in $run_repaints.
measure() {
  local server pid
  server=$(prefix_pid wineserver)
  launch "$1" "$2" || return 1
  pid=$launched_pid
  sleep 2
  local cpu0 server0 switches0
  cpu0=$(cpu_us "$pid"); server0=$(cpu_us "$server"); switches0=$(context_switches "$pid")
  "$repaint_times" "$2" "$seconds" >"$run_repaints" &
  local watcher=$!
  sleep "$seconds"
  wait "$watcher"
  local cpu1 server1 switches1 rss peak
  cpu1=$(cpu_us "$pid"); server1=$(cpu_us "$server"); switches1=$(context_switches "$pid")
  rss=$(status_kb "$pid" VmRSS); peak=$(status_kb "$pid" VmHWM)
  # Traced after the ticking figures, which the tracer would slow down.
  local woke calls
  read -r woke calls <<<"$(traced_wakeups "$pid" "$trace_seconds")"
  stop_program "$pid"
  echo "$startup_ms $((cpu1 - cpu0)) $((server1 - server0)) $rss $peak $woke $calls" \
    "$((switches1 - switches0))"
}

echo "warming up (one run of each, not counted)"
measure "$build_dir/Vantrel.exe" MainFrm >/dev/null
measure "$build_dir/reference_clock.exe" ReferenceClock >/dev/null
for i in $(seq 1 "$pairs"); do
  echo "pair $i of $pairs"
  echo "vantrel $(measure "$build_dir/Vantrel.exe" MainFrm)" >>"$results"
  sed "s/^/vantrel $i /" "$run_repaints" >>"$repaints"
  echo "reference $(measure "$build_dir/reference_clock.exe" ReferenceClock)" >>"$results"
  sed "s/^/reference $i /" "$run_repaints" >>"$repaints"
done
awk '{print $1, $2}' "$results" >"$startups"
for i in $(seq 1 "$starts"); do
  echo "start-up pair $i of $starts"
  for program in "vantrel Vantrel.exe MainFrm" "reference reference_clock.exe ReferenceClock"; do
    set -- $program
    launch "$build_dir/$2" "$3" || exit 1
    echo "$1 $startup_ms" >>"$startups"
    stop_program "$launched_pid"
  done
done

echo "clicks at random moments for $click_seconds s"
launch "$build_dir/Vantrel.exe" MainFrm || exit 1
sleep 2
# Every drawing, unmerged: a tick may come a few ms after a release's repaint.
"$repaint_times" MainFrm "$click_seconds" 0 >"$click_drawings" &
watcher=$!
"$click_phases" MainFrm "$((click_seconds - 1))" >"$clicks"
wait "$watcher"
stop_program "$launched_pid"

python3 - "$results" "$seconds" "$trace_seconds" "$build_dir" "$startups" "$repaints" \
  "$clicks" "$click_drawings" <<'PY'
import bisect, os, statistics, sys
rows = [line.split() for line in open(sys.argv[1])]
seconds, trace_seconds, build = int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
starts = [line.split() for line in open(sys.argv[5])]
program = [list(map(float, r[2:])) for r in rows if r[0] == "vantrel"]
reference = [list(map(float, r[2:])) for r in rows if r[0] == "reference"]
# Each measured column: its name and its factor to the unit shown.
columns = [(f"CPU over {seconds} s, program (ms)", 0.001),
           (f"CPU over {seconds} s, wineserver (ms)", 0.001),
           ("resident memory, steady (KiB)", 1), ("resident memory, peak (KiB)", 1),
           ("wake-ups per second", 1 / trace_seconds), ("system calls per second", 1 / trace_seconds),
           ("context switches per second", 1 / seconds)]
def summary(values):
    return f"{statistics.median(values):10.2f} ({min(values):.2f}-{max(values):.2f})"
# Start-up from every start, the pairs' and the further ones.
figures = [(f"start-up (ms), {sum(r[0] == 'vantrel' for r in starts)} of each",
            [float(r[1]) for r in starts if r[0] == "vantrel"],
            [float(r[1]) for r in starts if r[0] == "reference"])]
figures += [(name, [r[i] * factor for r in program], [r[i] * factor for r in reference])
            for i, (name, factor) in enumerate(columns)]
print(f"\n{'figure':38} {'Vantrel median (range)':>30} {'reference median (range)':>30} {'ratio (range)':>22}")
for name, a, b in figures:
    ratios = [x / y for x, y in zip(a, b) if y]
    ratio = f"{statistics.median(ratios):6.2f} ({min(ratios):.2f}-{max(ratios):.2f})" if ratios else "n/a"
    print(f"{name:38} {summary(a):>30} {summary(b):>30} {ratio:>22}")
for arch in ("win32", "win64"):
    path = os.path.join(os.path.dirname(build), arch, "Vantrel.exe")
    if os.path.exists(path):
        print(f"size of {arch}/Vantrel.exe: {os.path.getsize(path) / 1024:.1f} KiB")
print(f"size of reference clock (win32): {os.path.getsize(os.path.join(build, 'reference_clock.exe')) / 1024:.1f} KiB")

# Each repaint counts for the second in which the server saw it; its lag is
# the time since that second began. The first repaint of a run is left out:
# the watch may have begun in the middle of it.
runs = {}
for name, run, ns in (line.split() for line in open(sys.argv[6])):
    runs.setdefault((name, run), []).append(int(ns))
def lags(name):
    ticks, skipped, repeated = [], 0, 0
    for (program, _), moments in sorted(runs.items()):
        if program != name:
            continue
        moments = sorted(moments)[1:]
        ticks += [ns % 10**9 / 1e6 for ns in moments]
        for before, after in zip(moments, moments[1:]):
            step = after // 10**9 - before // 10**9
            repeated += step == 0
            skipped += max(step - 1, 0)
    return ticks, skipped, repeated
program_lags, reference_lags = lags("vantrel"), lags("reference")
print(f"\nnew second shown after its boundary, {len(program_lags[0])} ticks of Vantrel and"
      f" {len(reference_lags[0])} of the reference")
print(f"{'':38} {'Vantrel':>10} {'reference':>10}")
def row(name, pick):
    print(f"{name:38} {pick(program_lags):>10} {pick(reference_lags):>10}")
row("lag, median (ms)", lambda r: f"{statistics.median(r[0]):.1f}" if r[0] else "n/a")
row("lag, worst (ms)", lambda r: f"{max(r[0]):.1f}" if r[0] else "n/a")
row("seconds skipped", lambda r: r[1])
row("seconds shown twice", lambda r: r[2])

# Clicks: each second that begins while no button is held must be drawn
# within the worst lag allowed; one that begins during a press shows at the
# release. A drawing within the target after a boundary counts as its tick.
target_ms = 25
clicks = [tuple(map(int, line.split())) for line in open(sys.argv[7])]
drawings = sorted(int(line) for line in open(sys.argv[8]))
if clicks and drawings:
    free, late, unshown, held = [], 0, 0, 0
    for second in range(drawings[0] // 10**9 + 1, drawings[-1] // 10**9 + 1):
        boundary = second * 10**9
        if any(press <= boundary <= release for press, release in clicks):
            held += 1
            continue
        i = bisect.bisect_left(drawings, boundary)
        if i == len(drawings) or drawings[i] >= boundary + 10**9:
            unshown += 1
            continue
        free.append((drawings[i] - boundary) / 1e6)
        late += free[-1] > target_ms
    after_release = [(drawings[i] - release) / 1e6 for _, release in clicks
                     if (i := bisect.bisect_left(drawings, release)) < len(drawings)]
    print(f"\nclicks on Vantrel's digits released at random moments: {len(clicks)} clicks,"
          f" {held} seconds began while a button was held")
    print(f"{'seconds begun with no button held':38} {len(free) + unshown:>10}")
    print(f"{'  never shown':38} {unshown:>10}")
    print(f"{'  shown later than ' + str(target_ms) + ' ms':38} {late:>10}")
    if free:
        print(f"{'  lag, median (ms)':38} {statistics.median(free):>10.1f}")
        print(f"{'  lag, worst (ms)':38} {max(free):>10.1f}")
    if after_release:
        print(f"{'time shown after a release, median (ms)':38} {statistics.median(after_release):>10.1f}")
        print(f"{'time shown after a release, worst (ms)':38} {max(after_release):>10.1f}")
PY
