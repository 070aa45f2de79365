"""A private X server (Xvfb) for one test, with key repeat switched on."""

import ctypes
import ctypes.util
import os
import subprocess
import tempfile

from .polling import wait_for_service

# The server must not reset when its last client leaves: the probes that wait
# for openbox come and go, and a client that connects during a reset is refused.
# Key repeat starts early and runs fast, so a held arrow key sends many repeats
# in the half second a test holds it.
REPEAT_DELAY_MS = 150
REPEAT_INTERVAL_MS = 30
WINDOW_MANAGER_STARTS_S = 30


class _KeyboardState(ctypes.Structure):
    _fields_ = [
        ("key_click_percent", ctypes.c_int),
        ("bell_percent", ctypes.c_int),
        ("bell_pitch", ctypes.c_uint),
        ("bell_duration", ctypes.c_uint),
        ("led_mask", ctypes.c_ulong),
        ("global_auto_repeat", ctypes.c_int),
        ("auto_repeats", ctypes.c_ubyte * 32),
    ]


class XDisplay:
    """Starts Xvfb on the first free display number and stops it again.

    With window_manager, openbox runs on it too, so windows get frames, a close
    key (Alt+F4) and the window manager's close request.
    """

    def __init__(self, window_manager=False):
        self.name = None
        self._server = None
        self._window_manager = None
        self._wants_window_manager = window_manager
        self._clients = []
        self._services = []

    def __enter__(self):
        read_end, write_end = os.pipe()
        self._server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
             "-nolisten", "tcp", "-noreset", "r", "-ardelay", str(REPEAT_DELAY_MS),
             "-arinterval", str(REPEAT_INTERVAL_MS)],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as announced:
            number = announced.readline().strip()
        if not number:
            self._server.kill()
            raise RuntimeError("Xvfb did not start")
        self.name = ":" + number
        if self._wants_window_manager:
            self._start_window_manager()
        return self

    def __exit__(self, *exc):
        for client in self._clients:
            client.wait(timeout=10)
        for service in self._services:
            service.terminate()
            service.wait(timeout=10)
        if self._window_manager is not None and self._window_manager.poll() is None:
            self._window_manager.terminate()
            self._window_manager.wait(timeout=10)
        self._server.terminate()
        self._server.wait(timeout=10)

    def _start_window_manager(self):
        env = dict(os.environ, DISPLAY=self.name)
        with tempfile.TemporaryFile() as log:
            self._window_manager = subprocess.Popen(
                ["openbox", "--sm-disable"], env=env, stdout=log, stderr=subprocess.STDOUT)
            try:
                wait_for_service(self._window_manager, self._window_manager_runs,
                                 WINDOW_MANAGER_STARTS_S, "openbox")
            except RuntimeError as failed:
                log.seek(0)
                said = log.read().decode(errors="replace")
                self.__exit__(None, None, None)
                raise RuntimeError(f"{failed}: {said}") from None

    def _window_manager_runs(self):
        # openbox names its supporting window once it manages the screen.
        return b"_NET_SUPPORTING_WM_CHECK(WINDOW)" in self.run(
            "xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False)

    def run(self, *args, check=True):
        """Runs an X client (xdotool, import) on this display; returns its stdout."""
        env = dict(os.environ, DISPLAY=self.name)
        done = subprocess.run(args, env=env, capture_output=True, check=False)
        if check and done.returncode != 0:
            raise RuntimeError(f"{args[0]} failed: {done.stderr.decode(errors='replace')}")
        return done.stdout

    def start(self, *args):
        """Starts an X client on this display and lets it run on its own."""
        client = subprocess.Popen(args, env=dict(os.environ, DISPLAY=self.name),
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._clients.append(client)
        return client

    def start_service(self, *args):
        """Starts an X client that runs until the display is shut down (a panel, say)."""
        service = subprocess.Popen(args, env=dict(os.environ, DISPLAY=self.name),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._services.append(service)

    def key_repeats(self, keysym_name):
        """True when the server repeats the given key while it is held."""
        xlib = ctypes.CDLL(ctypes.util.find_library("X11"))
        xlib.XOpenDisplay.restype = ctypes.c_void_p
        xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        xlib.XStringToKeysym.restype = ctypes.c_ulong
        xlib.XStringToKeysym.argtypes = [ctypes.c_char_p]
        xlib.XKeysymToKeycode.restype = ctypes.c_ubyte
        xlib.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        xlib.XGetKeyboardControl.argtypes = [ctypes.c_void_p, ctypes.POINTER(_KeyboardState)]
        xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        connection = xlib.XOpenDisplay(self.name.encode())
        if not connection:
            raise RuntimeError(f"cannot open display {self.name}")
        try:
            state = _KeyboardState()
            xlib.XGetKeyboardControl(connection, ctypes.byref(state))
            code = xlib.XKeysymToKeycode(connection, xlib.XStringToKeysym(keysym_name.encode()))
        finally:
            xlib.XCloseDisplay(connection)
        key_bit = state.auto_repeats[code // 8] >> (code % 8) & 1
        return state.global_auto_repeat == 1 and key_bit == 1
