#!/usr/bin/env python3
"""Prints zidolom-sim's peak memory for long runs of paddle ticks, to show that
the headless driver's memory does not grow with the length of a game. GNU
time measures it, as a child of its own: a child of this script would count
the script's own memory from before it started the driver.

Usage: python3 bench/sim_peak_memory.py build/zidolom-sim
"""

import subprocess
import sys


def peak_kib(simulator, ticks):
    """The driver's peak resident memory in KiB for one tick line of `ticks` ticks."""
    done = subprocess.run(["/usr/bin/time", "-f", "%M", simulator],
                          input=f"load\ntick paddle {ticks}\nstate\n".encode(),
                          stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, check=True)
    return int(done.stderr.decode().split()[-1])


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    print(f"{'ticks':>12}  {'peak memory':>12}")
    for ticks in (1, 10**6, 10**7, 3 * 10**7):
        print(f"{ticks:>12}  {peak_kib(sys.argv[1], ticks) / 1024:>9.1f} MiB")


if __name__ == "__main__":
    main()
