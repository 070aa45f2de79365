"""The game's command line is the game's alone: an option's value that looks like one of
Qt's own options (-reverse) is a file name, and Qt reads nothing of it."""

import os
import tempfile
import unittest

from zidolom_testing import e2e_case
from zidolom_testing.game_window import GameWindow
from zidolom_testing.polling import poll
from zidolom_testing.menu_bar import menu_titles
from zidolom_testing.x_display import XDisplay


class GameArgumentsTest(unittest.TestCase):

    def test_a_recording_named_like_a_qt_option_is_a_file(self):
        folder = self.enterContext(tempfile.TemporaryDirectory(prefix="zidolom-args-"))
        recording = os.path.join(folder, "-reverse")
        display = self.enterContext(XDisplay(window_manager=True))
        game = self.enterContext(GameWindow(e2e_case.binary(), display, cwd=folder,
                                            args=["--record", "-reverse"]))
        poll(lambda: True if os.path.exists(recording) else None, 10,
             what="the recording named -reverse")
        frame = game.settled_shot()
        e2e_case.keep_shot(self, game, "menu-bar")
        titles = menu_titles(frame)
        # "Igra" then "Težina", from the left edge, not mirrored to the right.
        self.assertEqual(len(titles), 2, titles)
        self.assertLess(titles[0].left, titles[1].left)
        self.assertLess(titles[1].right, frame.width // 2, titles)


if __name__ == "__main__":
    e2e_case.main()
