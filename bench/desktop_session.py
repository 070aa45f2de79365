"""A private desktop for measuring windows: Xvfb with openbox, and optionally a
private PulseAudio server whose only sink is a null sink, as on a desktop
where a sound server always runs."""

import os
import pathlib
import shutil
import subprocess
import tempfile
import time

from zidolom_testing.x_display import XDisplay


def _wait_for(probe, timeout, what):
    deadline = time.monotonic() + timeout
    while not probe():
        if time.monotonic() > deadline:
            raise RuntimeError(f"{what} did not start within {timeout} s")
        time.sleep(0.1)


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
        _wait_for(lambda: self._display.run("xdotool", "search", "--onlyvisible", "--class",
                                            window_class, check=False).strip(),
                  timeout, f"a {window_class} window")

    def env(self, sound_server):
        """The environment of a client: this display, private config and runtime
        directories, and the given sound server (None: one that does not answer)."""
        runtime = os.path.join(self._home.name, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        env = dict(os.environ, DISPLAY=self._display.name, QT_QPA_PLATFORM="xcb",
                   XDG_RUNTIME_DIR=runtime,
                   XDG_CONFIG_HOME=os.path.join(self._home.name, "config"),
                   PULSE_SERVER=sound_server or "unix:" + os.path.join(runtime, "no-server"))
        env.pop("WAYLAND_DISPLAY", None)
        return env


class NullSinkPulse:
    """A private PulseAudio server with one null sink; server is its address."""

    def __init__(self):
        self.server = None
        self._process = None
        self._work = None

    def __enter__(self):
        if shutil.which("pulseaudio") is None:
            raise RuntimeError("pulseaudio is not installed (scripts/install-deps.sh)")
        self._work = tempfile.TemporaryDirectory(prefix="zidolom-pulse-")
        work = pathlib.Path(self._work.name)
        for folder in ("runtime", "state", "home"):
            (work / folder).mkdir(mode=0o700)
        socket = work / "runtime" / "native"
        (work / "server.pa").write_text(
            f"load-module module-native-protocol-unix auth-anonymous=1 socket={socket}\n"
            "load-module module-null-sink sink_name=silence\n"
            "set-default-sink silence\n")
        env = dict(os.environ, HOME=str(work / "home"), PULSE_RUNTIME_PATH=str(work / "runtime"),
                   PULSE_STATE_PATH=str(work / "state"))
        self._process = subprocess.Popen(
            ["pulseaudio", "-n", "-F", str(work / "server.pa"), "--daemonize=no",
             "--exit-idle-time=-1", "--use-pid-file=no", "--disable-shm=yes",
             "--log-level=error"],
            env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        _wait_for(lambda: socket.is_socket() or self._process.poll() is not None, 10,
                  "pulseaudio")
        if self._process.poll() is not None:
            raise RuntimeError("pulseaudio ended at once")
        self.server = f"unix:{socket}"
        return self

    def __exit__(self, *exc):
        self._process.terminate()
        self._process.wait(timeout=10)
        self._work.cleanup()
