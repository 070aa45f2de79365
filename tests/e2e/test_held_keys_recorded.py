"""A key held while a menu, a box or another window takes the keys is let go
through the game's session: the recording holds the release, so zidolom-sim
and --replay end where the window ended."""

import os
import tempfile
import time
import unittest

from zidolom_testing import e2e_case
from zidolom_testing.game_menu import MENU_OPENS_S, choose
from zidolom_testing.game_window import GameWindow
from zidolom_testing.polling import poll
from zidolom_testing.simulator import simulate
from zidolom_testing.x_display import XDisplay
from zidolom_testing.version import CAPTION

REPLAY_ENDED = f"{CAPTION} – Snimka je završila"
OTHER_WINDOW = "Zidolom test: another window"
# Long enough for the paddle to glide, short of either side.
HOLD_S = 0.4


def let_go_while(game, key, take_the_keys, give_them_back):
    """Holds key, lets something else take the keys, releases key there, then
    gives the keys back to the game window."""
    game.key_down(key)
    time.sleep(HOLD_S)
    take_the_keys()
    time.sleep(MENU_OPENS_S)
    game.key_up(key)
    time.sleep(0.2)
    give_them_back()
    time.sleep(0.5)


def final_state(lines):
    return lines[-1][2:]


class HeldKeysTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        folder = cls.enterClassContext(tempfile.TemporaryDirectory(prefix="zidolom-held-"))
        cls.recording = os.path.join(folder, "held.sim")
        with XDisplay(window_manager=True) as display, GameWindow(
                e2e_case.binary(), display, args=["--record", cls.recording]) as game:
            # (a) the "Igra" menu opens over the window
            let_go_while(game, "Right", lambda: game.press("alt+i"),
                         lambda: (game.press("Escape"), game.press("Escape")))
            # (b) the "Rekord" box blocks the window; Enter closes it
            let_go_while(game, "Left", lambda: choose(game, "Rekord"),
                         lambda: game.press("Return"))
            # (c) another program takes the focus
            other = display.start("xmessage", "-title", OTHER_WINDOW, "-center", "x")
            other_id = poll(lambda: game.find_window(OTHER_WINDOW), 20,
                            what="the other window")
            let_go_while(game, "Right", lambda: game.focus(other_id), game.focus)
            other.terminate()
            time.sleep(0.5)
            game.press("alt+F4")
            cls.status = game.exit_status(timeout=20)
            cls.output = game.output()
        with open(cls.recording, encoding="utf-8") as script:
            cls.lines = script.read().splitlines()
        cls.sim = os.path.join(os.path.dirname(e2e_case.binary()), "zidolom-sim")

    def test_the_recording_holds_each_release(self):
        self.assertEqual(self.status, 0, self.output)
        for line in ("key up 39", "key up 37"):
            self.assertIn(line, self.lines)
        self.assertNotIn("key down 0", self.lines)
        self.assertRegex(final_state(self.lines), r'"intPaddleDir":0,')

    def test_zidolom_sim_ends_on_the_windows_final_state(self):
        with open(self.recording, "rb") as script:
            answers, status, errors = simulate(self.sim, script.read())
        self.assertEqual(status, 0, errors)
        self.assertEqual(answers[-1], final_state(self.lines))

    def test_the_replay_ends_there_though_the_viewer_opens_menus_and_switches_the_sound(self):
        with XDisplay(window_manager=True) as display, GameWindow(
                e2e_case.binary(), display, args=["--replay", self.recording, "--answers"],
                caption="Snimka") as game:
            def viewer():
                if game.window_name(game.window_id) == REPLAY_ENDED:
                    return True
                # "Igra" opened and closed; "Zvuk" picked, which silences the replay only.
                game.press("alt+i")
                time.sleep(MENU_OPENS_S)
                game.press("z")
                game.press("Return")
                return None

            poll(viewer, 150, interval=0.2, what="the replay to end")
            game.press("alt+F4")
            self.assertEqual(game.exit_status(timeout=20), 0, game.output())
            self.assertEqual(game.answers(), [final_state(self.lines)])


if __name__ == "__main__":
    e2e_case.main()
