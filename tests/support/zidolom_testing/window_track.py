"""Follows a window's place on the screen many times a second, through Xlib."""

import ctypes
import ctypes.util
import time

_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
# A window that is gone must not end the test through Xlib's default handler.
_ignore_errors = _ERROR_HANDLER(lambda display, error: 0)


class WindowTrack:
    """Samples where a window's client area sits on the root window."""

    def __init__(self, display_name, window_id):
        self._xlib = ctypes.CDLL(ctypes.util.find_library("X11"))
        x = self._xlib
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XTranslateCoordinates.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
            ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
            ctypes.POINTER(ctypes.c_ulong)]
        x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        x.XSetErrorHandler(_ignore_errors)
        self._display = x.XOpenDisplay(display_name.encode())
        if not self._display:
            raise RuntimeError(f"cannot open display {display_name}")
        self._root = x.XDefaultRootWindow(self._display)
        self._window = int(window_id)

    def close(self):
        self._xlib.XCloseDisplay(self._display)

    def place(self):
        """(x, y) of the window's client area, or None once the window is gone."""
        x, y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        found = self._xlib.XTranslateCoordinates(self._display, self._window, self._root, 0, 0,
                                                 ctypes.byref(x), ctypes.byref(y),
                                                 ctypes.byref(child))
        self._xlib.XSync(self._display, 0)
        return (x.value, y.value) if found else None

    def follow(self, alive, timeout, every=0.002, on_sample=None):
        """Samples until alive() is false or timeout passes; returns the distinct places."""
        places = []
        deadline = time.monotonic() + timeout
        while alive() and time.monotonic() < deadline:
            place = self.place()
            if place is not None and (not places or places[-1] != place):
                places.append(place)
                if on_sample is not None:
                    on_sample(len(places), place)
            time.sleep(every)
        return places
