"""Common ground of the window tests: a fresh X server and game for every test.

The X server runs openbox, as a desktop does, unless a test asks for none.
Screenshots a test keeps go to the folder named by ZIDOLOM_E2E_SHOTS (the
build tree's e2e-shots/<test>), or to a temporary folder.
"""

import contextlib
import os
import signal
import sys
import tempfile
import unittest

from .frame import START_PADDLE_LEFT, first_wall, paddle_left
from .game_window import GameWindow
from .labels import BALLS_LABEL_LEFT, SCORE_LABEL_LEFT, label_picture
from .screen_text import label_texts
from .x_display import XDisplay

_binary = None
_shots = None

# What AddressSanitizer and UndefinedBehaviorSanitizer print when they find a fault.
SANITIZER_REPORTS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:")


def sanitizer_report(output):
    """The first line of a sanitizer report in the game's output, or None."""
    for line in output.splitlines():
        if any(report in line for report in SANITIZER_REPORTS):
            return line
    return None


@contextlib.contextmanager
def game_session(window_manager=True, **game_options):
    """A fresh X server with a freshly started game on it."""
    with XDisplay(window_manager=window_manager) as display, \
            GameWindow(_binary, display, **game_options) as game:
        yield display, game
        if not game.running() and not game.end_expected:
            raise AssertionError("the game ended by itself:\n" + game.output())
        if sanitizer_report(game.output()) is not None:
            raise AssertionError("a sanitizer reported a fault:\n" + game.output())


def shots_dir():
    """The folder that keeps this run's screenshots."""
    global _shots
    if _shots is None:
        _shots = os.environ.get("ZIDOLOM_E2E_SHOTS") or tempfile.mkdtemp(prefix="zidolom-shots-")
        os.makedirs(_shots, exist_ok=True)
    return _shots


def keep_shot(test, game, name):
    """Keeps a screenshot of the whole screen as <test method>-<name>.png.

    test is a test case, or a test class for a screenshot of a class's shared game.
    """
    owner = getattr(test, "_testMethodName", None) or test.__name__
    path = os.path.join(shots_dir(), f"{owner}-{name}.png")
    game.save_root_png(path)
    return path


class GameTestCase(unittest.TestCase):
    """Each test gets its own Xvfb and its own freshly started game."""

    def setUp(self):
        self.display, self.game = self.enterContext(game_session())

    def keep_shot(self, name):
        return keep_shot(self, self.game, name)


class SharedGameTestCase(unittest.TestCase):
    """The tests of the class look at one game, started once."""

    @classmethod
    def setUpClass(cls):
        cls.display, cls.game = cls.enterClassContext(game_session())


def binary():
    """The game binary under test."""
    return _binary


def main():
    """Runs the tests of the calling script; the game binary is its one argument."""
    global _binary
    if len(sys.argv) != 2:
        sys.exit(f"usage: {sys.argv[0]} path/to/zidolom")
    _binary = sys.argv[1]
    # A timeout from ctest still shuts the X server and the game down.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    unittest.main(argv=sys.argv[:1], verbosity=2)


def assert_start_picture(test, after, start):
    """The labels, the whole first wall and the paddle of a freshly started game."""
    test.assertEqual(label_texts(test.game), ("Normalno: 0", "Broj loptica: 5"))
    for left in (SCORE_LABEL_LEFT, BALLS_LABEL_LEFT):
        test.assertEqual(label_picture(after, left), label_picture(start, left))
    test.assertTrue(first_wall(after) == first_wall(start), "the first wall is not whole")
    test.assertEqual(paddle_left(after), START_PADDLE_LEFT)
