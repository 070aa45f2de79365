"""A headless Weston compositor for one test."""

import os
import subprocess

from .polling import wait_for_service

SOCKET = "wayland-zidolom"
STARTS_S = 10


class HeadlessWeston:
    """Runs Weston without a screen, its socket in the XDG_RUNTIME_DIR of env.

    Entering gives env with WAYLAND_DISPLAY naming the compositor, for its clients.
    """

    def __init__(self, env):
        self._env = env
        self._process = None

    def __enter__(self):
        self._process = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--socket=" + SOCKET, "--idle-time=0"],
            env=self._env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        socket = os.path.join(self._env["XDG_RUNTIME_DIR"], SOCKET)
        try:
            wait_for_service(self._process, lambda: os.path.exists(socket), STARTS_S, "weston")
        except RuntimeError:
            self.__exit__(None, None, None)
            raise
        return dict(self._env, WAYLAND_DISPLAY=SOCKET)

    def __exit__(self, *exc):
        self._process.terminate()
        self._process.wait(timeout=10)
