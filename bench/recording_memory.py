#!/usr/bin/env python3
"""Prints what recording and replaying cost in memory, on a private desktop:
the game's growth while a box stays open during a recording, and the peak of
--replay for recordings of 1 MB and 100 MB (read as they play, so the second
should cost about what the first does).

Usage: PYTHONPATH=tests/support python3 bench/recording_memory.py build/zidolom [--box-seconds S]
"""

import argparse
import os
import tempfile
import time

from zidolom_testing.game_menu import choose
from zidolom_testing.game_window import GameWindow
from zidolom_testing.polling import poll
from zidolom_testing.x_display import XDisplay

# What a steered game's recording is mostly made of.
STEERING = "key down 39\ntick paddle 1\nkey up 39\ntick ball 1\n" * 64
REPLAY_SETTLES_S = 3


def kib(pid, field):
    """A memory figure of /proc/PID/status in KiB: VmRSS now, VmHWM the peak."""
    with open(f"/proc/{pid}/status", encoding="ascii") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    raise RuntimeError(f"no {field} for {pid}")


def box_growth(binary, seconds):
    """The recording game's resident memory growth while the records listing stays open."""
    with tempfile.TemporaryDirectory(prefix="zidolom-bench-") as folder, \
            XDisplay(window_manager=True) as display, \
            GameWindow(binary, display, args=["--record", os.path.join(folder, "g.sim")]) as game:
        choose(game, "Rekord")
        poll(lambda: game.find_window("^Rekord$"), 10, what="the records listing")
        time.sleep(1)
        before = kib(game.pid, "VmRSS")
        time.sleep(seconds)
        return kib(game.pid, "VmRSS") - before


def replay_peak(binary, megabytes):
    """--replay's peak resident memory once its window plays a recording of this size."""
    with tempfile.TemporaryDirectory(prefix="zidolom-bench-") as folder:
        path = os.path.join(folder, "big.sim")
        with open(path, "w", encoding="ascii") as script:
            script.write("load\n")
            for _ in range(megabytes * 1024 * 1024 // len(STEERING)):
                script.write(STEERING)
        with XDisplay(window_manager=True) as display, \
                GameWindow(binary, display, args=["--replay", path], caption="Snimka") as game:
            time.sleep(REPLAY_SETTLES_S)
            return kib(game.pid, "VmHWM")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary")
    parser.add_argument("--box-seconds", type=float, default=60)
    options = parser.parse_args()
    growth = box_growth(options.binary, options.box_seconds)
    print(f"recording, records listing open {options.box_seconds:.0f} s: "
          f"resident memory grew {growth} KiB")
    for size in (1, 100):
        print(f"--replay of a {size} MB recording: peak {replay_peak(options.binary, size) / 1024:.1f} MiB")


if __name__ == "__main__":
    main()
