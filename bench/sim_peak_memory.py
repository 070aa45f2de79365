#!/usr/bin/env python3
"""Prints zidolom-sim's peak memory for long runs of paddle ticks, to show that
the headless driver's memory does not grow with the length of a game, and for
scripts that queue answers, draws and saves, or store keys, for ever, which it
refuses at a bound.
GNU time measures it, as a child of its own: a child of this script would
count the script's own memory from before it started the driver.

Usage: python3 bench/sim_peak_memory.py build/zidolom-sim
"""

import subprocess
import sys

QUEUED_LINES = 3_000_000


def run(simulator, script):
    """The driver's peak resident memory in KiB for the script, and what it told."""
    done = subprocess.run(["/usr/bin/time", "-f", "%M", simulator], input=script,
                          stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, check=False)
    told = [line for line in done.stderr.decode().splitlines()
            if not line.startswith("Command exited")]
    return int(told[-1]), " ".join(told[:-1])


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    print(f"{'ticks':>12}  {'peak memory':>12}")
    for ticks in (1, 10**6, 10**7, 3 * 10**7):
        peak, _ = run(sys.argv[1], f"load\ntick paddle {ticks}\nstate\n".encode())
        print(f"{ticks:>12}  {peak / 1024:>9.1f} MiB")
    print(f"\n{QUEUED_LINES:,} queued lines of (N counts the lines)")
    for line in ("answer Ana", "answer-cancel", "rand 0 0.5 0.25 0.125", "refuse-save 0 /x",
                 "foreign-save 0 1 N", "foreign-save 0 kN v", "store kN v"):
        script = "".join(line.replace("N", str(number)) + "\n" for number in range(QUEUED_LINES))
        peak, told = run(sys.argv[1], b"load\n" + script.encode())
        print(f"{line:<24} {peak / 1024:>6.1f} MiB  {told}")


if __name__ == "__main__":
    main()
