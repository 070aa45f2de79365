"""A private X server (Xvfb) for one test, with key repeat switched on."""

import ctypes
import ctypes.util
import os
import subprocess

# Key repeat starts early and runs fast, so a held arrow key sends many repeats
# in the half second a test holds it.
REPEAT_DELAY_MS = 150
REPEAT_INTERVAL_MS = 30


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
    """Starts Xvfb on the first free display number and stops it again."""

    def __init__(self):
        self.name = None
        self._server = None

    def __enter__(self):
        read_end, write_end = os.pipe()
        self._server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
             "-nolisten", "tcp", "r", "-ardelay", str(REPEAT_DELAY_MS),
             "-arinterval", str(REPEAT_INTERVAL_MS)],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as announced:
            number = announced.readline().strip()
        if not number:
            self._server.kill()
            raise RuntimeError("Xvfb did not start")
        self.name = ":" + number
        return self

    def __exit__(self, *exc):
        self._server.terminate()
        self._server.wait(timeout=10)

    def run(self, *args, check=True):
        """Runs an X client (xdotool, import) on this display; returns its stdout."""
        env = dict(os.environ, DISPLAY=self.name)
        done = subprocess.run(args, env=env, capture_output=True, check=False)
        if check and done.returncode != 0:
            raise RuntimeError(f"{args[0]} failed: {done.stderr.decode(errors='replace')}")
        return done.stdout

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
