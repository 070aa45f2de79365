"""A private desktop for measuring windows: Xvfb with openbox, each client with its
own settings and runtime folders.

Needs PYTHONPATH=tests/support: the desktop is the tests' own (zidolom_testing).
"""

import tempfile

from zidolom_testing.game_process import quiet_environment
from zidolom_testing.polling import poll
from zidolom_testing.x_display import XDisplay


class Desktop:
    """Xvfb and openbox on a free display; env() is what a client on it needs."""

    def __init__(self):
        self._display = XDisplay(window_manager=True)
        self._home = None

    def __enter__(self):
        self._display.__enter__()
        self._home = tempfile.TemporaryDirectory(prefix="zidolom-bench-")
        return self

    def __exit__(self, *exc):
        self._home.cleanup()
        self._display.__exit__(*exc)

    def wait_for_window(self, window_class, timeout=10):
        """Waits until a window of this class is shown (and so has taken the focus)."""
        poll(lambda: self._display.run("xdotool", "search", "--onlyvisible", "--class",
                                       window_class, check=False).strip() or None,
             timeout, interval=0.1, what=f"a {window_class} window")

    def env(self, sound_server):
        """The environment of a client: this display, private config and runtime
        directories, and the given sound server (None: one that does not answer)."""
        env = quiet_environment(self._home.name, "xcb", DISPLAY=self._display.name)
        if sound_server is not None:
            env["PULSE_SERVER"] = sound_server
        return env
