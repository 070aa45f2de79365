"""With no sound server and no sound card the game starts, serves, plays silently and ends
through "Izlaz" without a word on standard error: no sound library's complaints."""

import time

from zidolom_testing import e2e_case
from zidolom_testing.game_menu import choose

SHOW_ENDS_S = 20
# Long enough for the sound output to have been opened after the first paint,
# and for the served ball to ask for its cues.
PLAYS_S = 2
# ALSA's own configuration, with a card that no machine has: as on a machine
# without one, whatever cards this one has. The game's environment already
# names a sound server that does not answer.
NO_SOUND_CARD = {"ALSA_CARD": "zidolom-no-card"}


class QuietStartTest(e2e_case.GameTestCase):

    def setUp(self):
        self.display, self.game = self.enterContext(
            e2e_case.game_session(extra_env=NO_SOUND_CARD))

    def test_a_game_without_sound_says_nothing_on_standard_error(self):
        self.game.settled_shot()
        self.game.press("Return")
        time.sleep(PLAYS_S)
        self.assertTrue(self.game.running(), self.game.output())
        self.game.expect_end()
        choose(self.game, "Izlaz")
        self.assertEqual(self.game.exit_status(timeout=SHOW_ENDS_S), 0, self.game.output())
        self.assertEqual(self.game.errors(), "")


if __name__ == "__main__":
    e2e_case.main()
