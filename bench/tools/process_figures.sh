# What the benchmarks read of a running process; sourced by both. Traces go to
# the folder in BENCH_TRACES.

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
  local trace="$BENCH_TRACES/trace.$1"
  timeout --signal=INT "$2" strace -f -qq -T -p "$1" -o "$trace" 2>/dev/null
  awk '!/resumed>/ { calls++ } match($0, /<[0-9.]+>$/) { if (substr($0, RSTART + 1, RLENGTH - 2) + 0 >= 0.002) woke++ }
       END { print woke + 0, calls + 0 }' "$trace"
}
status_kb() { awk -v key="$2:" '$1 == key {print $2}' "/proc/$1/status"; }
