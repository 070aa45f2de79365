"""Keys mashed for many seconds in the middle of a rally: the game goes on, a new game
starts whole afterwards, and the records saved before are untouched."""

import random
import tempfile
import time

from zidolom_testing import e2e_case
from zidolom_testing.frame import ball_position
from zidolom_testing.paddle_moves import hold
from zidolom_testing.polling import poll
from zidolom_testing.records_file import lay_records, read_bytes

# Every key a player might hit in a frenzy, the game's own and others, but no
# Alt combination: those reach the menus, and "Izlaz" would end the game.
KEYS = ["Left", "Right", "KP_4", "KP_6", "KP_Left", "KP_Right", "Return", "KP_Enter", "F5",
        "space", "Up", "Down", "Escape", "Tab", "BackSpace", "a", "z", "1", "F1", "F10",
        "shift+Left", "ctrl+Right", "Home", "End"]
PRESSES = 600
SEED = 10


def mashing_script():
    """One xdotool run: single presses and held keys in a fixed random order."""
    dice = random.Random(SEED)
    steps = []
    for _ in range(PRESSES // 10):
        steps += ["key", "--delay", "5"] + [dice.choice(KEYS) for _ in range(10)]
        held = dice.choice(["Left", "Right", "Return"])
        steps += ["keydown", held, "sleep", str(dice.choice([0.05, 0.2, 0.4])), "keyup", held]
    return steps


class KeyMashingTest(e2e_case.GameTestCase):

    def setUp(self):
        config = self.enterContext(tempfile.TemporaryDirectory(prefix="zidolom-mash-"))
        self.records = lay_records(config)
        self.saved = read_bytes(self.records)
        self.display, self.game = self.enterContext(e2e_case.game_session(config_dir=config))

    def test_the_game_survives_mashed_keys_and_starts_whole_again(self):
        start = self.game.settled_shot()
        self.game.press("Return")
        poll(lambda: ball_position(self.game.shot()), 10, what="the served ball in flight")

        mashing = self.display.start("xdotool", *mashing_script())
        began = time.monotonic()
        shot_taken = False
        while mashing.poll() is None:
            time.sleep(1)
            self.assertTrue(self.game.running(), "the game ended:\n" + self.game.output())
            if not shot_taken and time.monotonic() - began > 5:
                self.keep_shot("while-mashing")
                shot_taken = True
        self.assertGreater(time.monotonic() - began, 10, "the keys were not mashed for long")
        self.game.focus()

        self.game.press("F5")
        after = self.game.settled_shot()
        self.keep_shot("new-game-after")
        e2e_case.assert_start_picture(self, after, start)
        glide = hold(self.game, "Right", 0.5)
        self.assertGreater(glide.rest[1], glide.start, "the paddle no longer answers the keys")
        self.game.press("Return")
        poll(lambda: ball_position(self.game.shot()), 10, what="a ball served after the mashing")
        self.assertEqual(read_bytes(self.records), self.saved, "the saved records changed")


if __name__ == "__main__":
    e2e_case.main()
