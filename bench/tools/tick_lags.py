"""How late a clock shows each new second, from the moments the X server saw
its window repainted (repaint_times). Shared by the benchmarks."""

import statistics


def read_repaints(path):
    """{(program, run): [nanoseconds, ...]} from lines "PROGRAM RUN NANOSECONDS"."""
    runs = {}
    with open(path) as lines:
        for name, run, ns in (line.split() for line in lines):
            runs.setdefault((name, run), []).append(int(ns))
    return runs


def lags(runs, name):
    """(lags in ms, seconds skipped, seconds shown twice) over every run of NAME.
    Each repaint counts for the second in which the server saw it; its lag is
    the time since that second began. The first repaint of a run is left out:
    the watch may have begun in the middle of it."""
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


def print_lag_table(columns):
    """Prints the lag figures for COLUMNS, a list of (heading, lags(...))."""
    print(f"{'':38}" + "".join(f" {heading:>10}" for heading, _ in columns))

    def row(name, pick):
        print(f"{name:38}" + "".join(f" {pick(figures):>10}" for _, figures in columns))

    row("lag, median (ms)", lambda r: f"{statistics.median(r[0]):.1f}" if r[0] else "n/a")
    row("lag, worst (ms)", lambda r: f"{max(r[0]):.1f}" if r[0] else "n/a")
    row("seconds skipped", lambda r: r[1])
    row("seconds shown twice", lambda r: r[2])
