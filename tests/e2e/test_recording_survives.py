"""A recording survives what a player does to the game: a box left open holds
nothing back, so a game killed meanwhile leaves a file that replays; and a
store that refuses the record is in the recording, so zidolom-sim shows the
same box."""

import os
import tempfile
import time
import unittest

from zidolom_testing import e2e_case
from zidolom_testing.game_menu import choose
from zidolom_testing.game_window import SETTINGS_FILE, GameWindow
from zidolom_testing.name_prompt import play_until_the_prompt
from zidolom_testing.polling import poll
from zidolom_testing.simulator import simulate
from zidolom_testing.x_display import XDisplay

BOX_OPEN_S = 4


def lines_of(path):
    with open(path, encoding="utf-8") as recording:
        return recording.read().splitlines()


def simulate_file(path):
    sim = os.path.join(os.path.dirname(e2e_case.binary()), "zidolom-sim")
    with open(path, "rb") as script:
        return simulate(sim, script.read())


class RecordingSurvivesTest(unittest.TestCase):
    def setUp(self):
        self.folder = self.enterContext(tempfile.TemporaryDirectory(prefix="zidolom-survive-"))
        self.recording = os.path.join(self.folder, "game.sim")

    def test_a_box_left_open_holds_nothing_back_from_a_killed_game(self):
        with XDisplay(window_manager=True) as display, GameWindow(
                e2e_case.binary(), display, args=["--record", self.recording]) as game:
            time.sleep(0.5)
            choose(game, "Rekord")
            poll(lambda: game.find_window("^Rekord$"), 10, what="the records listing")
            time.sleep(BOX_OPEN_S)
            game.kill()
        lines = lines_of(self.recording)
        listing = lines.index("menu high-score")
        ticks = [line for line in lines[listing + 1:] if line.startswith("tick paddle ")]
        # The paddle clock ticks every 10 ms: most of the box's seconds are in the file.
        held = sum(int(line.split()[2]) for line in ticks)
        self.assertGreater(held, BOX_OPEN_S * 100 // 2, lines[listing:])
        answers, status, errors = simulate_file(self.recording)
        self.assertEqual((answers, status), ([], 0), errors)

    def test_a_refused_record_replays_in_zidolom_sim(self):
        config = os.path.join(self.folder, "config")
        # A folder where the records file goes: every save is refused.
        os.makedirs(os.path.join(config, SETTINGS_FILE))
        with XDisplay(window_manager=True) as display, GameWindow(
                e2e_case.binary(), display, config_dir=config,
                args=["--record", self.recording]) as game:
            played = play_until_the_prompt(game)
            game.focus(played.prompt)
            game.press("Return")
            game.wait_until_closed("^Rekord$")
            game.focus()
            game.press("alt+F4")
            self.assertEqual(game.exit_status(timeout=20), 0, game.output())
        lines = lines_of(self.recording)
        self.assertTrue(any(line.startswith("refuse-save 0 ") for line in lines), lines[-5:])
        final = lines[-1][2:]
        self.assertIn("Rekord nije moguće spremiti u", final)
        self.assertRegex(final, r'"prompts":0,')
        answers, status, errors = simulate_file(self.recording)
        self.assertEqual(status, 0, errors)
        self.assertEqual(answers[-1], final)


if __name__ == "__main__":
    e2e_case.main()
