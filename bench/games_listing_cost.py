#!/usr/bin/env python3
"""What `zidolom --games` costs for a long kept game: the CPU time of listing
a games folder that holds a steady player's game of the minutes asked (made
by build/bench/steady_recording_file) as a run, the first time, when the file
is played through, and again, when the cache of checked games answers.
Figures only, nothing passes or fails.

Usage: python3 bench/games_listing_cost.py BUILD_DIR [--minutes 600] [--repeat 3]
"""

import argparse
import os
import pathlib
import resource
import shutil
import statistics
import subprocess
import tempfile

HEADING = b"# Zidolom 1.1 game, kept by zidolom. Replay it with zidolom-sim < FILE or zidolom --replay FILE.\n"


def cpu_of(command, env):
    """The CPU seconds, user and system, of one run of the command."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    subprocess.run(command, env=env, check=True, stdout=subprocess.DEVNULL)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", type=pathlib.Path)
    parser.add_argument("--minutes", type=int, default=600)
    parser.add_argument("--repeat", type=int, default=3)
    options = parser.parse_args()
    recording = subprocess.run([str(options.build / "bench" / "steady_recording_file"),
                                str(options.minutes)], check=True, capture_output=True,
                               text=True).stdout.strip()
    with tempfile.TemporaryDirectory(prefix="zidolom-bench-") as home:
        games = pathlib.Path(home, "data", "zidolom", "games")
        games.mkdir(parents=True)
        with open(games / "2026-12-16_10-00-00_01.sim", "wb") as run, open(recording, "rb") as game:
            run.write(HEADING)
            shutil.copyfileobj(game, run)
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", HOME=home,
                   XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_DATA_HOME=os.path.join(home, "data"),
                   XDG_CACHE_HOME=os.path.join(home, "cache"),
                   XDG_STATE_HOME=os.path.join(home, "state"))
        cache = pathlib.Path(home, "cache", "zidolom", "checked-games.json")
        command = [str(options.build / "zidolom"), "--games"]
        first, cached = [], []
        for _ in range(options.repeat):
            cache.unlink(missing_ok=True)
            first.append(cpu_of(command, env))
            cached.append(cpu_of(command, env))
        size = (games / "2026-12-16_10-00-00_01.sim").stat().st_size
        print(f"--games, one run of {options.minutes} minutes ({size / 1e6:.0f} MB), CPU seconds:")
        print(f"  played through   {statistics.median(first):6.2f}")
        print(f"  from the cache   {statistics.median(cached):6.2f}")


if __name__ == "__main__":
    main()
