#!/usr/bin/env python3
"""A recording of this folder replays to its closing comment through zidolom-sim.

    replays_to_its_end.py ZIDOLOM_SIM RECORDING

The recording's last line is the window's final state as a comment; the last
answer zidolom-sim gives must be exactly that line. A later version that can
no longer read a line must refuse the file with a message naming the version
it needs, never replay it to another end.
"""
import sys

from zidolom_testing.simulator import simulate


def main():
    sim, path = sys.argv[1], sys.argv[2]
    with open(path, "rb") as recording:
        script = recording.read()
    lines = script.decode("utf-8").splitlines()
    if not lines[0].startswith("# Zidolom ") or lines[-2] != "state" or not lines[-1].startswith("# {"):
        print(f"{path}: not a whole recording: it must name its version and end with its state")
        return 1
    answers, status, errors = simulate(sim, script)
    if status != 0:
        print(f"{path}: zidolom-sim ended with {status}: {errors}")
        return 1
    if not answers or answers[-1] != lines[-1][2:]:
        print(f"{path}: replayed to another end:\n  recorded {lines[-1][2:]}\n  replayed "
              f"{answers[-1] if answers else 'nothing'}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
