#!/usr/bin/env python3
"""What keeping a game costs, on a private desktop (Xvfb + openbox): the game
window's CPU share with a ball in flight, recorded as zidolom --record (and so
every kept game) records it and not recorded, taken in turns in the same run,
each beside a bare 10 ms timer window over the same seconds; and the size of
the recording of a game played for ten minutes. Figures only, nothing passes
or fails.

The window is bench/self_playing_window, played by bench/ball_follower.cpp at
Normalno; a ball in flight makes the most lines a second.

Usage: PYTHONPATH=tests/support bench/keeping_cost.py BUILD_DIR [--seconds 10]
           [--repeat 3] [--size-minutes 10]
"""

import argparse
import datetime
import pathlib
import statistics
import tempfile

from desktop_session import Desktop
from window_cpu import SETTLE_SECONDS, machine, measure_beside_bare

NORMALNO = "1"


def self_play(build, seconds, recording=None):
    command = [str(build / "bench" / "self_playing_window"), "--cues", str(build),
               "--level", NORMALNO, "--seconds", str(seconds)]
    return command + (["--record", str(recording)] if recording else [])


def cpu_rows(build, desktop, seconds, repeat):
    """Window shares against the bare window's, kept and not, taken in turns."""
    env = desktop.env(None)
    length = SETTLE_SECONDS + seconds + 0.5
    shares = {"not kept": [], "kept": []}
    with tempfile.TemporaryDirectory(prefix="zidolom-bench-") as folder:
        for run in range(repeat):
            for name in shares:
                recording = pathlib.Path(folder) / f"run{run}.sim" if name == "kept" else None
                game, bare, _, _ = measure_beside_bare(
                    build, desktop, self_play(build, length, recording), env, seconds)
                shares[name].append((game, bare))
    print(f"{'ball in flight, Normalno':28} {'window':>7} {'bare':>7} {'ratio':>6}")
    for name, runs in shares.items():
        game = statistics.median(run[0] for run in runs)
        bare = statistics.median(run[1] for run in runs)
        ratio = statistics.median(run[0] / run[1] for run in runs)
        print(f"{name:28} {game:7.2f} {bare:7.2f} {ratio:6.2f}")
    kept = statistics.median(run[0] / run[1] for run in shares["kept"])
    plain = statistics.median(run[0] / run[1] for run in shares["not kept"])
    print(f"kept / not kept: {kept / plain:.3f}")


def size_row(build, desktop, minutes):
    with tempfile.TemporaryDirectory(prefix="zidolom-bench-") as folder:
        recording = pathlib.Path(folder) / "ten.sim"
        measure_beside_bare(build, desktop, self_play(build, SETTLE_SECONDS + minutes * 60 + 0.5,
                                                      recording),
                            desktop.env(None), minutes * 60)
        text = recording.read_bytes()
    lines = text.count(b"\n")
    print(f"kept file of {minutes:g} min of self-play: {len(text) / 1024:.0f} KiB, {lines} lines,"
          f" {len(text) / (minutes * 60):.0f} bytes/s")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build", type=pathlib.Path)
    parser.add_argument("--seconds", type=float, default=10.0)
    parser.add_argument("--repeat", type=int, default=3)
    parser.add_argument("--size-minutes", type=float, default=10.0)
    args = parser.parse_args()
    build = args.build.resolve()
    print(f"{datetime.date.today()}, {machine()}; Xvfb + openbox, no sound server;"
          f" {args.seconds:g} s a row, {args.repeat} times")
    with Desktop() as desktop:
        cpu_rows(build, desktop, args.seconds, args.repeat)
        size_row(build, desktop, args.size_minutes)


if __name__ == "__main__":
    main()
