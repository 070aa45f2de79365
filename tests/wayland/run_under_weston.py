#!/usr/bin/env python3
"""Runs the closing probe on a headless Weston: the game window must show, and
its close must end the process by itself with status 0 within ten seconds."""

import os
import subprocess
import sys
import tempfile
import time

END_WITHIN_S = 10
SOCKET = "wayland-zidolom"


def main(probe):
    with tempfile.TemporaryDirectory(prefix="zidolom-wayland-") as runtime:
        os.chmod(runtime, 0o700)
        env = dict(os.environ, XDG_RUNTIME_DIR=runtime)
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
            env.pop(name, None)
        weston = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--socket=" + SOCKET, "--idle-time=0"],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            deadline = time.monotonic() + 10
            while not os.path.exists(os.path.join(runtime, SOCKET)):
                if weston.poll() is not None or time.monotonic() > deadline:
                    sys.exit("weston did not start")
                time.sleep(0.05)
            env.update(WAYLAND_DISPLAY=SOCKET, QT_QPA_PLATFORM="wayland",
                       XDG_CONFIG_HOME=os.path.join(runtime, "config"),
                       PULSE_SERVER="unix:" + os.path.join(runtime, "no-pulse-server"))
            done = subprocess.run([probe], env=env, capture_output=True, text=True,
                                  timeout=END_WITHIN_S + 10)
            print(done.stdout + done.stderr)
            if done.returncode != 0 or "shown on wayland" not in done.stdout:
                sys.exit(f"the probe ended with status {done.returncode}")
        finally:
            weston.terminate()
            weston.wait(timeout=10)


if __name__ == "__main__":
    main(sys.argv[1])
