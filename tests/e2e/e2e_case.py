"""Common ground of the window tests: a fresh X server and game for every test."""

import contextlib
import signal
import sys
import unittest

from game_window import GameWindow
from x_display import XDisplay

_binary = None


@contextlib.contextmanager
def game_session():
    """A fresh X server with a freshly started game on it."""
    with XDisplay() as display, GameWindow(_binary, display) as game:
        yield display, game
        if not game.running():
            raise AssertionError("the game ended by itself:\n" + game.output())


class GameTestCase(unittest.TestCase):
    """Each test gets its own Xvfb and its own freshly started game."""

    def setUp(self):
        self.display, self.game = self.enterContext(game_session())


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
