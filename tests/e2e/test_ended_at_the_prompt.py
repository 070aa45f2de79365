"""A game ended while it asks for the record holder's name, by SIGTERM or by
SIGKILL: the records file holds the score without a name, and the recording
replays in zidolom-sim to the moment the prompt opened: the last ball lost,
the ball clock stopped, one prompt shown, the same score stored."""

import json
import os
import signal
import tempfile
import unittest

from zidolom_testing import e2e_case
from zidolom_testing.game_window import GameWindow
from zidolom_testing.name_prompt import play_until_the_prompt
from zidolom_testing.simulator import simulate
from zidolom_testing.x_display import XDisplay

GROUP = "VORLO%20Zidolom"


def simulate_script(text):
    sim = os.path.join(os.path.dirname(e2e_case.binary()), "zidolom-sim")
    return simulate(sim, text.encode("utf-8"))


class EndedAtThePromptTest(unittest.TestCase):
    def test_the_recording_replays_to_the_prompts_opening(self):
        # A closed game ends after its closing show, or by the signal after a grace.
        for ending, statuses in ((signal.SIGTERM, (0, -signal.SIGTERM)),
                                 (signal.SIGKILL, (-signal.SIGKILL,))):
            with self.subTest(ending=ending.name):
                self.end_at_the_prompt(ending, statuses)

    def end_at_the_prompt(self, ending, statuses):
        folder = self.enterContext(tempfile.TemporaryDirectory(prefix="zidolom-prompt-"))
        recording = os.path.join(folder, "game.sim")
        with XDisplay(window_manager=True) as display, GameWindow(
                e2e_case.binary(), display, args=["--record", recording]) as game:
            play_until_the_prompt(game, longest_rally=5)
            game.expect_end()
            os.kill(game.pid, ending)
            self.assertIn(game.exit_status(timeout=20), statuses, game.output())
            stored = game.settings()
        with open(recording, encoding="utf-8") as written:
            lines = written.read().splitlines()
        closed = ending == signal.SIGTERM
        # A closed game's recording ends with its own state line; a killed one's is asked for.
        self.assertEqual(lines[-2] == "state", closed, lines[-4:])
        script = "\n".join(lines) + ("\n" if closed else "\nstate\n") + "settings\n"
        answers, status, errors = simulate_script(script)
        self.assertEqual(status, 0, errors)
        if closed:
            self.assertEqual(answers[-2], lines[-1][2:])
        state = json.loads(answers[-2])
        self.assertEqual((state["intBalls"], state["BallTimer"]["running"], state["prompts"]),
                         (0, False, 1), answers[-2])
        level, score = str(state["intLevel"]), str(state["lngScore"])
        self.assertEqual(json.loads(answers[-1]), {"VORLO Zidolom": {level: score}})
        self.assertEqual(stored.get((GROUP, level)), score, stored)
        self.assertNotIn((GROUP, "Igra%U010D" + level), stored)


if __name__ == "__main__":
    e2e_case.main()
