"""A kept recording replayed at the pace the viewer picks: + and - (keypad too)
double and halve the speed, Space pauses and resumes, End plays the rest at
once. The caption shows the pace, and the replay ends on exactly the recorded
closing comment however it was paced."""

import os
import re
import tempfile
import time
import unittest

from zidolom_testing import e2e_case
from zidolom_testing.game_window import GameWindow
from zidolom_testing.polling import poll
from zidolom_testing.simulator import simulate
from zidolom_testing.x_display import XDisplay
from zidolom_testing.version import CAPTION as WINDOW_CAPTION

RECORDING = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "recordings",
                         "record_and_refused_save.sim")
CAPTION = f"{WINDOW_CAPTION} – Snimka"
ENDED = CAPTION + " je završila"
# Where the replay stands and how long the game is, and the box the recorded
# player had open, as the caption shows them.
PLACE = re.compile(r" \d+:\d\d / \d+:\d\d")
BOX = re.compile(r" – igrač (upisuje ime|čita poruku)$")
# A state line this often in the replayed copy, so the replay tells how far it is.
STATE_EVERY = 150
REPLAY_TIMEOUT_S = 150


def with_state_lines(lines):
    """The recording with a state line after every STATE_EVERY-th line."""
    kept = []
    for number, line in enumerate(lines, 1):
        kept.append(line)
        if number % STATE_EVERY == 0 and not line.startswith("#"):
            kept.append("state")
    return "".join(line + "\n" for line in kept)


class ReplayPaceTest(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        with open(RECORDING, encoding="utf-8") as recording:
            cls.lines = recording.read().splitlines()
        cls.closing = cls.lines[-1][2:]
        folder = cls.enterClassContext(tempfile.TemporaryDirectory(prefix="zidolom-pace-"))
        # A copy that tells how far it is; each state line takes what happened
        # since the last one, so its answers are zidolom-sim's for the copy, and
        # the closing comment, which lists what happened since the start, is left out.
        cls.told = os.path.join(folder, "told.sim")
        with open(cls.told, "w", encoding="utf-8") as told:
            told.write(with_state_lines(cls.lines[:-1]))
        sim = os.path.join(os.path.dirname(e2e_case.binary()), "zidolom-sim")
        with open(cls.told, "rb") as told:
            cls.told_answers, status, errors = simulate(sim, told.read())
        assert status == 0, errors

    def replay(self, script):
        display = self.enterContext(XDisplay(window_manager=True))
        return self.enterContext(GameWindow(e2e_case.binary(), display,
                                            args=["--replay", script, "--answers"],
                                            caption=CAPTION))

    def caption(self, game):
        """The caption without the place and the recorded player's box, which change as
        the replay plays."""
        return BOX.sub("", PLACE.sub("", game.window_name(game.window_id), count=1))

    def wait_for_caption(self, game, caption, timeout=10):
        poll(lambda: True if self.caption(game) == caption else None, timeout,
             what=f"the caption {caption!r}")

    def answers_at_the_end(self, game):
        try:
            self.wait_for_caption(game, ENDED, REPLAY_TIMEOUT_S)
        except AssertionError as late:
            raise AssertionError(f"{late}, not {self.caption(game)!r}:\n{game.output()}") from None
        game.press("alt+F4")
        self.assertEqual(game.exit_status(timeout=15), 0, game.output())
        return game.answers()

    def sixteen_times(self, game):
        self.assertEqual(self.caption(game), CAPTION)
        for key in ("plus", "KP_Add", "plus", "KP_Add"):
            game.press(key)
        self.wait_for_caption(game, CAPTION + " 16×")

    def pause(self, game):
        game.press("space")
        self.wait_for_caption(game, CAPTION + " (pauza) 16×")
        time.sleep(0.3)

    def resume(self, game):
        game.press("space")
        self.wait_for_caption(game, CAPTION + " 16×")

    def test_sixteen_times_with_pauses_ends_on_the_closing_comment(self):
        game = self.replay(RECORDING)
        self.sixteen_times(game)
        for _ in range(2):
            time.sleep(0.5)
            self.pause(game)
            picture = game.shot()
            time.sleep(1.0)
            self.assertTrue(game.shot().same_as(picture), "the game moved during the pause")
            self.resume(game)
        self.assertEqual(self.answers_at_the_end(game), [self.closing])

    def test_a_pause_holds_the_state(self):
        game = self.replay(self.told)
        self.sixteen_times(game)
        poll(lambda: True if len(game.answers()) >= 2 else None, 60,
             what="the replay to get going")
        self.pause(game)
        before = game.answers()
        time.sleep(1.0)
        after = game.answers()
        self.assertEqual(after[-1], before[-1])
        self.assertEqual(len(after), len(before))
        self.assertLess(len(before), len(self.told_answers), "the replay ended before the pause")
        self.resume(game)
        self.assertEqual(self.answers_at_the_end(game), self.told_answers)

    def test_slower_then_end_plays_the_rest_at_once(self):
        game = self.replay(RECORDING)
        game.press("minus")
        game.press("KP_Subtract")
        self.wait_for_caption(game, CAPTION + " ¼×")
        time.sleep(1.0)
        started = time.monotonic()
        game.press("End")
        self.assertEqual(self.answers_at_the_end(game), [self.closing])
        recorded_s = sum(int(line.split()[2]) for line in self.lines
                         if line.startswith("tick paddle ")) / 100
        self.assertLess(time.monotonic() - started, recorded_s / 4,
                        "End did not play the rest at once")

    def test_jumps_land_on_zidolom_sims_states(self):
        """Right, Left and Home go on from the snapshot the check kept before their
        moment (Home from the start): every state line played on the way is answered
        as zidolom-sim answers it, so the answers are runs, each a stretch of
        zidolom-sim's own, the last one from the first to the end."""
        game = self.replay(self.told)
        poll(lambda: True if game.answers() else None, 60, what="the first state line")
        for key in ("Right", "Right", "Right", "Left", "Home"):
            game.press(key)
            time.sleep(0.3)
        game.press("End")
        answers = self.answers_at_the_end(game)
        told = self.told_answers
        self.assertTrue(all(answer in told for answer in answers), "a state zidolom-sim never gave")
        # Each run goes on where zidolom-sim's answers go on; a jump starts another.
        runs, place = [], None
        for answer in answers:
            if place is not None and place + 1 < len(told) and told[place + 1] == answer:
                place += 1
                runs[-1].append((place, answer))
            else:
                place = told.index(answer)
                runs.append([(place, answer)])
        self.assertEqual(answers[0], told[0])
        self.assertGreaterEqual(len(runs), 3, "the replay did not start again on Left and on Home")
        backs = [b for a, b in zip(runs, runs[1:]) if b[0][0] <= a[-1][0]]
        self.assertGreaterEqual(len(backs), 2, "Left and Home did not go back")
        self.assertEqual([answer for _, answer in runs[-1]], told)

if __name__ == "__main__":
    e2e_case.main()
