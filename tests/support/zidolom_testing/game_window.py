"""The real game binary, started with a fresh settings store on a private X server."""

import os
import subprocess
import tempfile
import time

from .frame import Frame
from .game_process import quiet_environment
from .polling import poll
from .version import CAPTION

SETTINGS_FILE = "MALVINOR VORLO Zidolom.conf"


class GameWindow:
    """Runs zidolom until the test ends.

    Every run gets its own empty runtime dir, and its own empty config dir
    unless config_dir names one to share between runs. extra_env is added to
    the game's environment, args go on its command line, it runs in the folder
    cwd (by default the test's own) reading stdin (by default the test's own),
    and the window is the one whose caption matches caption, a regular
    expression.
    """

    def __init__(self, binary, display, config_dir=None, extra_env=None, args=(),
                 caption=f"^{CAPTION}$", cwd=None, stdin=None):
        self._extra_env = extra_env or {}
        self._binary = binary
        self._display = display
        self._config_dir = config_dir
        self._args = list(args)
        self._caption = caption
        self._cwd = cwd
        self._stdin = stdin
        self._home = None
        self._process = None
        self._log = None
        self._answers = None
        self.window_id = None
        self.end_expected = False

    def __enter__(self):
        self._home = tempfile.TemporaryDirectory(prefix="zidolom-e2e-")
        # No sound server answers: the game has to play silently, not fail.
        env = quiet_environment(self._home.name, "xcb", self._config_dir,
                                DISPLAY=self._display.name, **self._extra_env)
        self.settings_path = os.path.join(env["XDG_CONFIG_HOME"], SETTINGS_FILE)
        self._log = open(os.path.join(self._home.name, "game.log"), "w+b")
        self._answers = open(os.path.join(self._home.name, "answers.txt"), "w+b")
        self._process = subprocess.Popen([self._binary, *self._args], env=env, cwd=self._cwd,
                                         stdin=self._stdin, stdout=self._answers,
                                         stderr=self._log)
        try:
            self.window_id = poll(lambda: self.find_window(self._caption), 60,
                                  interval=0.2, what="the game window")
            self.focus()
        except AssertionError as missing:
            output = self.output()
            self.__exit__(None, None, None)
            raise AssertionError(f"{missing}; the game printed:\n{output}") from None
        return self

    def __exit__(self, *exc):
        if self._process.poll() is None:
            self._process.terminate()
            try:
                self._process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self._process.kill()
                self._process.wait()
        self._log.close()
        self._answers.close()
        self._home.cleanup()

    def output(self):
        """What the game printed so far, for failure messages."""
        self._log.seek(0)
        self._answers.seek(0)
        return (self._answers.read() + self._log.read()).decode(errors="replace")

    def errors(self):
        """What the game wrote on standard error so far."""
        self._log.seek(0)
        return self._log.read().decode(errors="replace")

    def answers(self):
        """The lines the game printed on standard output so far."""
        self._answers.seek(0)
        return self._answers.read().decode().splitlines()

    @property
    def pid(self):
        """The game's process id, for reading its memory figures."""
        return self._process.pid

    def running(self):
        return self._process.poll() is None

    def kill(self):
        """Ends the game at once, as a crash or a kill -9 would."""
        self._process.kill()
        self._process.wait()

    def expect_end(self):
        """The test is about to end the game: its ending is no fault."""
        self.end_expected = True

    def exit_status(self, timeout):
        """The game's exit status once it has ended by itself, or None after timeout seconds."""
        try:
            return self._process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            return None

    def find_window(self, name_pattern):
        """The id of a visible window whose name matches, or None."""
        found = self.find_windows(name_pattern)
        return found[0] if found else None

    def find_windows(self, name_pattern):
        """The ids of every visible window whose name matches."""
        found = self._display.run("xdotool", "search", "--onlyvisible", "--name",
                                  name_pattern, check=False).split()
        return [window.decode() for window in found]

    def wait_until_closed(self, name_pattern, timeout=10):
        poll(lambda: True if self.find_window(name_pattern) is None else None, timeout,
             what=f"the window {name_pattern} to close")

    def window_name(self, window_id):
        return self._display.run("xdotool", "getwindowname", window_id).decode().rstrip("\n")

    def focus(self, window_id=None):
        self._display.run("xdotool", "windowfocus", "--sync", window_id or self.window_id)

    def key_down(self, key):
        self._display.run("xdotool", "keydown", key)

    def key_up(self, key):
        self._display.run("xdotool", "keyup", key)

    def hold_key(self, key, seconds):
        """Holds a key down for about `seconds`, without looking at the window meanwhile."""
        self.key_down(key)
        time.sleep(seconds)
        self.key_up(key)

    def press(self, key):
        self._display.run("xdotool", "key", key)

    def type_text(self, text):
        self._display.run("xdotool", "type", "--delay", "30", text)

    def shot(self):
        """A screenshot of the game window."""
        return Frame(self.window_ppm(self.window_id))

    def window_ppm(self, window_id):
        """A window's picture as an 8-bit binary PPM."""
        return self._display.run("import", "-window", window_id, "-depth", "8", "ppm:-")

    def settled_shot(self, timeout=10):
        """A screenshot once the window has stopped changing (painted, nothing moving)."""
        previous = [self.shot()]

        def unchanged():
            time.sleep(0.1)
            current = self.shot()
            if current.same_as(previous[0]):
                return current
            previous[0] = current
            return None

        return poll(unchanged, timeout, interval=0, what="the window to settle")

    def save_root_png(self, path):
        """A screenshot of the whole screen."""
        self._display.run("import", "-window", "root", "png:" + path)

    def save_png(self, path):
        self._display.run("import", "-window", self.window_id, "png:" + path)

    def settings(self):
        """The settings file's key=value lines under their [group], or None before it exists."""
        try:
            with open(self.settings_path, encoding="utf-8") as stored:
                lines = stored.read().splitlines()
        except FileNotFoundError:
            return None
        values, group = {}, None
        for line in lines:
            if line.startswith("[") and line.endswith("]"):
                group = line[1:-1]
            elif "=" in line:
                key, value = line.split("=", 1)
                values[(group, key)] = value
        return values
