#!/usr/bin/env python3
"""Runs the closing probe on a headless Weston: the game window must show, and
its close must end the process by itself with status 0 within ten seconds."""

import subprocess
import sys
import tempfile

from zidolom_testing.game_process import quiet_environment
from zidolom_testing.weston import HeadlessWeston

END_WITHIN_S = 10


def main(probe):
    with tempfile.TemporaryDirectory(prefix="zidolom-wayland-") as home, \
            HeadlessWeston(quiet_environment(home, "wayland")) as env:
        done = subprocess.run([probe], env=env, capture_output=True, text=True,
                              timeout=END_WITHIN_S + 10)
        print(done.stdout + done.stderr)
        if done.returncode != 0 or "shown on wayland" not in done.stdout:
            sys.exit(f"the probe ended with status {done.returncode}")


if __name__ == "__main__":
    main(sys.argv[1])
