#!/usr/bin/env python3
"""CPU share and peak memory of the game window on a private desktop (Xvfb +
openbox), each figure taken beside a bare window of the same size whose
precise 10 ms timer does nothing, measured over the same seconds: the ratio of
the two stays comparable on a busy machine. Then the game clocks' accuracy in
the running window. Figures only, nothing passes or fails.

Rows: the real game binary waiting to serve; then, at each level, the game
window with a ball in flight, played by bench/ball_follower.cpp (the window
class the game binary shows, driven by key events that keep the paddle under
the ball). Every row runs without a sound server and again with a private
PulseAudio server on a null sink.

CPU time is read from /proc/PID/task/*/schedstat (every thread, nanoseconds);
peak memory is VmHWM from /proc/PID/status. Each row is measured --repeat
times; the table gives the medians, the ratio's range and the highest peak.

Usage: PYTHONPATH=tests/support bench/window_cpu.py BUILD_DIR [--seconds 10]
           [--repeat 3] [--sound none|pulse|both] [--no-clocks]
The desktop and the sound server are the tests' own, from tests/support.
"""

import argparse
import datetime
import os
import pathlib
import statistics
import subprocess
import time

from desktop_session import Desktop
from zidolom_testing.pulse_server import PulseServer

LEVELS = [("Lako", 0, 16), ("Normalno", 1, 10), ("Teško", 2, 8)]
# Time for a window to start, map and settle before its seconds are counted.
SETTLE_SECONDS = 2.0


def cpu_seconds(pid):
    total = 0
    for task in pathlib.Path(f"/proc/{pid}/task").iterdir():
        try:
            total += int((task / "schedstat").read_text().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            pass
    return total / 1e9


def peak_rss_mib(pid):
    for line in pathlib.Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmHWM:"):
            return int(line.split()[1]) / 1024
    return float("nan")


def measure_beside_bare(build, desktop, command, env, seconds):
    """CPU shares (window, bare) over the same seconds, the window's peak RSS and
    whatever the window printed."""
    bare = subprocess.Popen([str(build / "bench" / "bare_timer_window")], env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # The game window comes last, so it keeps the focus and hears its keys.
    desktop.wait_for_window("bare_timer_window")
    game = subprocess.Popen(command, env=env, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, text=True)
    try:
        time.sleep(SETTLE_SECONDS)
        for process in (bare, game):
            if process.poll() is not None:
                raise RuntimeError(f"{process.args[0]} ended early")
        started = time.monotonic()
        before = [cpu_seconds(bare.pid), cpu_seconds(game.pid)]
        time.sleep(seconds)
        after = [cpu_seconds(bare.pid), cpu_seconds(game.pid)]
        elapsed = time.monotonic() - started
        rss = peak_rss_mib(game.pid)
    finally:
        bare.terminate()
        bare.wait()
    if game.args[0].endswith("zidolom"):
        game.terminate()
    printed = game.communicate(timeout=30)[0]
    bare_share, game_share = ((a - b) / elapsed * 100 for a, b in zip(after, before))
    return game_share, bare_share, rss, printed


def played_figures(printed, period_ms):
    """Ball ticks a second, their share of the nominal rate, serves, paints a second."""
    fields = dict(item.split("=") for item in printed.split())
    seconds = float(fields["seconds"])
    ticks = int(fields["ball_ticks"]) / seconds
    return (f"{ticks:6.1f} ({ticks * period_ms / 10:3.0f} %)  {int(fields['serves']):6d}"
            f"  {int(fields['paints']) / seconds:8.1f}")


def cpu_table(build, desktop, sound_server, seconds, repeat):
    env = desktop.env(sound_server)
    print(f"{'':28} {'window':>7} {'bare':>7} {'ratio':>6} {'(range)':>12} {'peak RSS':>9}"
          f"  {'ball ticks/s':>14} {'serves':>6} {'paints/s':>9}")
    print(f"{'':28} {'% core':>7} {'% core':>7} {'':>6} {'':>12} {'MiB':>9}")
    rows = [("waiting to serve (zidolom)", [str(build / "zidolom")], None)]
    for name, level, period in LEVELS:
        rows.append((f"ball in flight, {name}",
                     [str(build / "bench" / "self_playing_window"), "--cues", str(build),
                      "--level", str(level), "--seconds", str(SETTLE_SECONDS + seconds + 0.5)],
                     period))
    for title, command, period in rows:
        runs = [measure_beside_bare(build, desktop, command, env, seconds)
                for _ in range(repeat)]
        game = statistics.median(run[0] for run in runs)
        bare = statistics.median(run[1] for run in runs)
        ratios = [run[0] / run[1] for run in runs]
        spread = f"({min(ratios):.2f}-{max(ratios):.2f})"
        rss = max(run[2] for run in runs)
        played = (played_figures(runs[-1][3], period) if period
                  else f"{'-':>14} {'-':>6} {'-':>9}")
        print(f"{title:28} {game:7.2f} {bare:7.2f} {statistics.median(ratios):6.2f}"
              f" {spread:>12} {rss:9.1f}  {played}", flush=True)


def clock_table(build, desktop, sound_server):
    subprocess.run([str(build / "bench" / "window_clock_qt_bench"),
                    "--benchmark_filter=BM_WindowClockInterval"],
                   env=desktop.env(sound_server), stderr=subprocess.DEVNULL, check=True)


def machine():
    memory = next(line for line in pathlib.Path("/proc/meminfo").read_text().splitlines()
                  if line.startswith("MemTotal:"))
    gib = int(memory.split()[1]) / 1024 / 1024
    load = ", ".join(f"{value:.2f}" for value in os.getloadavg())
    return f"{os.cpu_count()} cores, {gib:.1f} GiB, load average {load}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build", type=pathlib.Path)
    parser.add_argument("--seconds", type=float, default=10.0)
    parser.add_argument("--repeat", type=int, default=3)
    parser.add_argument("--sound", choices=["none", "pulse", "both"], default="both")
    parser.add_argument("--no-clocks", action="store_true")
    args = parser.parse_args()
    build = args.build.resolve()
    print(f"{datetime.date.today()}, {machine()}; Xvfb + openbox;"
          f" {args.seconds:g} s a row, {args.repeat} times")
    modes = {"none": [False], "pulse": [True], "both": [False, True]}[args.sound]
    with Desktop() as desktop:
        for with_pulse in modes:
            print("\nsound server:", "private PulseAudio, null sink" if with_pulse else "none")
            if with_pulse:
                with PulseServer() as pulse:
                    cpu_table(build, desktop, pulse.address, args.seconds, args.repeat)
                    if not args.no_clocks:
                        clock_table(build, desktop, pulse.address)
            else:
                cpu_table(build, desktop, None, args.seconds, args.repeat)
                if not args.no_clocks:
                    clock_table(build, desktop, None)


if __name__ == "__main__":
    main()
