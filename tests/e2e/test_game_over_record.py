"""An unattended game to its end: the record prompt, the records file, and no serve after it."""

import re
import time

import e2e_case
from frame import cyan_pixels
from labels import (BALLS_LABEL_LEFT, SCORE_LABEL_LEFT, label_picture, leading_columns,
                    steady_pictures)
from paddle_moves import LEFT_PARKED, hold

GAME_TIMEOUT_S = 90
# Enter is pressed only once the ball has been gone this long: a ball in
# flight always shows, so by then it is waiting for a serve.
BALL_GONE_S = 0.4
SERVE_EVERY_S = 1.5
PROMPT_TITLE = "^Rekord$"
TYPED_NAME = "  Ivo Robot  "
STORED_NAME = "Ivo Robot"
GROUP = "VORLO%20Zidolom"


class GameOverRecordTest(e2e_case.GameTestCase):

    def play_until_the_prompt(self):
        """Serves ball after ball over the parked paddle until the record prompt shows.

        Returns the prompt's window, whether a ball was ever seen in flight,
        and the balls label as seen on every screenshot.
        """
        ball_flew = False
        balls_labels = []
        last_seen = last_serve = time.monotonic()
        deadline = last_seen + GAME_TIMEOUT_S
        while time.monotonic() < deadline:
            prompt = self.game.find_window(PROMPT_TITLE)
            if prompt is not None:
                return prompt, ball_flew, balls_labels
            now = time.monotonic()
            shot = self.game.shot()
            balls_labels.append(label_picture(shot, BALLS_LABEL_LEFT))
            if cyan_pixels(shot):
                ball_flew = True
                last_seen = now
            elif now - last_seen > BALL_GONE_S and now - last_serve > SERVE_EVERY_S:
                self.game.press("Return")
                last_serve = last_seen = now
            time.sleep(0.1)
        self.fail(f"no record prompt within {GAME_TIMEOUT_S} s")

    def assertNoBallAfterEnter(self):
        self.game.press("Return")
        deadline = time.monotonic() + 1.0
        while time.monotonic() < deadline:
            self.assertEqual(cyan_pixels(self.game.shot()), [], "Enter served after the game ended")
            time.sleep(0.05)

    def test_last_lost_ball_asks_for_a_name_and_keeps_the_record(self):
        start = self.game.settled_shot()
        self.assertEqual(hold(self.game, "Left", 2.0).rest[1], LEFT_PARKED)
        prompt, ball_flew, balls_labels = self.play_until_the_prompt()
        self.assertTrue(ball_flew, "no served ball was ever seen in flight")

        self.game.focus(prompt)
        self.game.type_text(TYPED_NAME)
        self.game.press("Return")
        self.game.wait_until_closed(PROMPT_TITLE)

        stored = self.game.settings()
        self.assertIsNotNone(stored, "the records file was not written")
        self.assertRegex(stored.get((GROUP, "1"), ""), re.compile(r"^[1-9][0-9]*$"))
        self.assertEqual(stored.get((GROUP, "Igra%U010D1")), STORED_NAME)
        self.assertEqual({key for _, key in stored}, {"1", "Igra%U010D1"},
                         "only the keys of the level played are written")

        self.game.focus()
        end = self.game.settled_shot()
        countdown = steady_pictures(balls_labels)
        final = label_picture(end, BALLS_LABEL_LEFT)
        if countdown[-1:] != [final]:
            countdown.append(final)
        self.assertEqual(len(countdown), 6, "the balls label did not count down from 5 to 0")
        self.assertEqual(leading_columns(end), leading_columns(start),
                         "the balls label lost its \"Broj loptica: \"")
        self.assertNotEqual(label_picture(end, SCORE_LABEL_LEFT),
                            label_picture(start, SCORE_LABEL_LEFT),
                            "the score label still shows no points")
        self.assertNoBallAfterEnter()


if __name__ == "__main__":
    e2e_case.main()
