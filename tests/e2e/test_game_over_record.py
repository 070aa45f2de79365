"""An unattended game to its end: the record prompt, the records file, and no serve after it."""

import re
import time

from zidolom_testing import e2e_case
from zidolom_testing.frame import cyan_pixels
from zidolom_testing.labels import (BALLS_LABEL_LEFT, SCORE_LABEL_LEFT, label_picture,
                                    leading_columns, steady_pictures)
from zidolom_testing.name_prompt import answer_the_prompt, park_paddle_left, play_until_the_prompt

TYPED_NAME = "  Ivo Robot  "
STORED_NAME = "Ivo Robot"
GROUP = "VORLO%20Zidolom"


class GameOverRecordTest(e2e_case.GameTestCase):

    def assertNoBallAfterEnter(self):
        self.game.press("Return")
        deadline = time.monotonic() + 1.0
        while time.monotonic() < deadline:
            self.assertEqual(cyan_pixels(self.game.shot()), [], "Enter served after the game ended")
            time.sleep(0.05)

    def test_last_lost_ball_asks_for_a_name_and_keeps_the_record(self):
        start = self.game.settled_shot()
        park_paddle_left(self, self.game)
        played = play_until_the_prompt(self.game)
        self.assertTrue(played.ball_flew, "no served ball was ever seen in flight")
        self.keep_shot("record-prompt")
        answer_the_prompt(self.game, played.prompt, TYPED_NAME)

        stored = self.game.settings()
        self.assertIsNotNone(stored, "the records file was not written")
        self.assertRegex(stored.get((GROUP, "1"), ""), re.compile(r"^[1-9][0-9]*$"))
        self.assertEqual(stored.get((GROUP, "Igra%U010D1")), STORED_NAME)
        self.assertEqual({key for _, key in stored}, {"1", "Igra%U010D1"},
                         "only the keys of the level played are written")

        end = self.game.settled_shot()
        countdown = steady_pictures(played.balls_labels)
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
