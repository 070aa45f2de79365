"""A real game recorded with --record, judged by zidolom-sim and played back with --replay."""

import os
import tempfile
import time
import unittest

from zidolom_testing import e2e_case
from zidolom_testing.game_window import GameWindow
from zidolom_testing.labels import BALLS_LABEL_LEFT, SCORE_LABEL_LEFT, label_picture
from zidolom_testing.name_prompt import answer_the_prompt, play_until_the_prompt
from zidolom_testing.polling import poll
from zidolom_testing.simulator import simulate
from zidolom_testing.x_display import XDisplay
from zidolom_testing.version import CAPTION

# A ball that keeps coming back onto the parked paddle is let through by
# parking the paddle at the other side.
LONGEST_RALLY_S = 8
TYPED_NAME = "  Ivo Robot  "
REPLAY_CAPTION = "Snimka"
REPLAY_ENDED = f"{CAPTION} – Snimka je završila"
REPLAY_TIMEOUT_S = 150


def labels(frame):
    return label_picture(frame, SCORE_LABEL_LEFT), label_picture(frame, BALLS_LABEL_LEFT)


def simulate_file(recording):
    """zidolom-sim's answers to a script file, its exit status and standard error."""
    sim = os.path.join(os.path.dirname(e2e_case.binary()), "zidolom-sim")
    with open(recording, "rb") as script:
        return simulate(sim, script.read())


def replay_to_its_end(recording, during_replay=None):
    """Replays the recording in a window until its caption says it has ended.

    Returns the replay's answers on standard output and the labels it ends on.
    """
    with XDisplay(window_manager=True) as display, GameWindow(
            e2e_case.binary(), display, args=["--replay", recording, "--answers"],
            caption=REPLAY_CAPTION) as game:
        def ended():
            if game.window_name(game.window_id) == REPLAY_ENDED:
                return True
            if during_replay is not None:
                during_replay(game)
            return None

        try:
            poll(ended, REPLAY_TIMEOUT_S, interval=0.1, what="the replay to end")
        except AssertionError as late:
            raise AssertionError(f"{late}:\n{game.output()}") from None
        end = game.settled_shot()
        game.press("alt+F4")
        status = game.exit_status(timeout=15)
        if status != 0:
            raise AssertionError(f"the replay ended with {status}:\n" + game.output())
        return game.answers(), labels(end)


class RecordedGameTest(unittest.TestCase):
    """One game is recorded: serves, held arrows, F5, a level change and a lost
    game with a record name typed, closed with the window manager's close key."""

    @classmethod
    def setUpClass(cls):
        folder = cls.enterClassContext(tempfile.TemporaryDirectory(prefix="zidolom-record-"))
        cls.recording = os.path.join(folder, "game.sim")
        with XDisplay(window_manager=True) as display, GameWindow(
                e2e_case.binary(), display, args=["--record", cls.recording]) as game:
            game.hold_key("Right", 0.5)
            game.hold_key("Left", 0.3)
            game.press("Return")
            time.sleep(1.0)
            game.press("F5")
            time.sleep(0.3)
            # The difficulty can be changed again after the new game: "Teško".
            game.press("alt+t")
            time.sleep(0.3)
            game.press("t")
            time.sleep(0.3)
            game.hold_key("Left", 2.0)
            played = play_until_the_prompt(game, longest_rally=LONGEST_RALLY_S)
            answer_the_prompt(game, played.prompt, TYPED_NAME)
            cls.recorded_labels = labels(game.settled_shot())
            game.press("alt+F4")
            cls.exit_status = game.exit_status(timeout=15)
            cls.output = game.output()
        with open(cls.recording, encoding="utf-8") as script:
            cls.lines = script.read().splitlines()

    def test_the_game_closed_normally_and_the_recording_ends_with_its_state(self):
        self.assertEqual(self.exit_status, 0, self.output)
        self.assertEqual(self.lines[-2], "state")
        self.assertTrue(self.lines[-1].startswith("# {"), self.lines[-1])

    def test_the_recording_holds_what_the_player_did(self):
        for line in ["load", "key down 39", "key up 39", "key down 37", "key up 37",
                     "key down 13", "menu new-game", "menu level 2",
                     "answer " + TYPED_NAME]:
            self.assertIn(line, self.lines)
        for start in ["rand ", "tick ball ", "tick paddle "]:
            self.assertTrue(any(line.startswith(start) for line in self.lines), start)

    def test_zidolom_sim_ends_in_the_state_the_window_had(self):
        answers, status, errors = simulate_file(self.recording)
        self.assertEqual(status, 0, errors)
        self.assertEqual(answers[-1], self.lines[-1][2:])
        self.assertRegex(answers[-1], r'"intBalls":0,')
        self.assertRegex(answers[-1], r'"lblScore":"Teško: [1-9][0-9]*"')
        self.assertRegex(answers[-1], r'"prompts":1,')

    def test_the_replay_reaches_the_same_state_whatever_is_pressed(self):
        # The player's own keys; the arrows jump through the replay, the viewer's.
        keys = ["Return", "F5", "Up", "KP_Enter", "Down", "Return"]

        def press_keys(game):
            game.press(keys[0])
            keys.append(keys.pop(0))

        answers, replayed_labels = replay_to_its_end(self.recording, press_keys)
        self.assertEqual(replayed_labels, self.recorded_labels,
                         "the replay ended on other score or balls labels")
        self.assertEqual(answers, [self.lines[-1][2:]])


class KilledGameTest(unittest.TestCase):
    """A game killed mid-rally leaves a recording that replays up to its last line."""

    def test_every_line_of_a_killed_game_replays(self):
        folder = self.enterContext(tempfile.TemporaryDirectory(prefix="zidolom-killed-"))
        recording = os.path.join(folder, "killed.sim")
        with XDisplay(window_manager=True) as display, GameWindow(
                e2e_case.binary(), display, args=["--record", recording]) as game:
            game.hold_key("Right", 0.3)
            game.press("Return")
            time.sleep(0.8)
            game.key_down("Left")
            time.sleep(0.3)
            game.kill()
        with open(recording, encoding="utf-8") as script:
            lines = script.read().splitlines()
        self.assertNotIn("state", lines)
        self.assertIn("key down 13", lines)
        for cut in range(len(lines) + 1):
            with open(recording + ".cut", "w", encoding="utf-8") as part:
                part.write("".join(line + "\n" for line in lines[:cut]))
            _, status, errors = simulate_file(recording + ".cut")
            self.assertEqual(status, 0, f"cut after line {cut}: {errors}")

        # The replay of the killed game, asked for its state at the end, agrees with zidolom-sim.
        with open(recording, "a", encoding="utf-8") as script:
            script.write("state\n")
        answers, _ = replay_to_its_end(recording)
        self.assertEqual(answers, simulate_file(recording)[0])


if __name__ == "__main__":
    e2e_case.main()
