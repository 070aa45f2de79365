"""Without a sound server or sound card, and on a private sound server with the process short
of files or memory, the game starts, serves, plays and ends through "Izlaz" without a word on
standard error: no sound library's complaints."""

import contextlib
import time
import unittest

from zidolom_testing import e2e_case
from zidolom_testing.game_menu import choose
from zidolom_testing.game_window import GameWindow
from zidolom_testing.pulse_server import NoSoundServer, PulseServer
from zidolom_testing.x_display import XDisplay

SHOW_ENDS_S = 20
# Long enough for the sound output to have been opened after the first paint,
# and for the served ball to ask for its cues.
PLAYS_S = 2
# ALSA's own configuration, with a card that no machine has: as on a machine
# without one, whatever cards this one has. The game's environment already
# names a sound server that does not answer.
NO_SOUND_CARD = {"ALSA_CARD": "zidolom-no-card"}
# (case, whether a sound server runs, the limits the game starts under, as prlimit takes them)
CASES = (
    ("no sound server or card", False, ()),
    ("a dozen open files at most", True, ("--nofile=12",)),
    ("300,000 KiB of memory at most", True, (f"--as={300000 * 1024}",)),
)


class QuietStartTest(unittest.TestCase):

    def start_game(self, stack, with_server, limits):
        env = dict(NO_SOUND_CARD)
        if with_server:
            try:
                env.update(stack.enter_context(PulseServer()).client_env())
            except NoSoundServer as missing:
                self.skipTest(str(missing))
        display = stack.enter_context(XDisplay(window_manager=True))
        binary, args = e2e_case.binary(), ()
        if limits:
            binary, args = "prlimit", (*limits, "--", e2e_case.binary())
        return stack.enter_context(GameWindow(binary, display, extra_env=env, args=args))

    def test_a_game_says_nothing_on_standard_error(self):
        for case, with_server, limits in CASES:
            with self.subTest(case), contextlib.ExitStack() as stack:
                game = self.start_game(stack, with_server, limits)
                game.settled_shot()
                game.press("Return")
                time.sleep(PLAYS_S)
                self.assertTrue(game.running(), game.output())
                game.expect_end()
                choose(game, "Izlaz")
                self.assertEqual(game.exit_status(timeout=SHOW_ENDS_S), 0, game.output())
                self.assertEqual(game.errors(), "")


if __name__ == "__main__":
    e2e_case.main()
