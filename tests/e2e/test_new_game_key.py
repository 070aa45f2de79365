"""F5 in the middle of a rally starts the game again from its very beginning."""

import time

from zidolom_testing import e2e_case
from zidolom_testing.frame import ball_position, cyan_pixels, first_wall
from zidolom_testing.labels import BALLS_LABEL_LEFT, label_picture
from zidolom_testing.name_prompt import park_paddle_left
from zidolom_testing.polling import poll
from zidolom_testing.screen_text import label_texts

RALLY_TIMEOUT_S = 30
STANDING_S = 1.0


class NewGameKeyTest(e2e_case.GameTestCase):

    def wait_for_a_lost_ball(self, start):
        """Serves over the parked paddle until the balls label counts one ball fewer."""
        self.game.press("Return")
        poll(lambda: True if label_picture(self.game.shot(), BALLS_LABEL_LEFT) !=
             label_picture(start, BALLS_LABEL_LEFT) else None, RALLY_TIMEOUT_S,
             interval=0.1, what="the first ball to be lost")

    def serve_into_a_rally(self):
        """Serves the next ball and returns a screenshot with it in flight."""
        self.game.press("Return")

        def flying():
            shot = self.game.shot()
            return shot if ball_position(shot) is not None else None

        return poll(flying, RALLY_TIMEOUT_S, interval=0.02, what="a ball in flight")

    def test_f5_during_a_rally_restores_score_balls_wall_and_paddle(self):
        start = self.game.settled_shot()
        self.assertEqual(label_texts(self.game), ("Normalno: 0", "Broj loptica: 5"))
        park_paddle_left(self, self.game)
        self.wait_for_a_lost_ball(start)
        rally = self.serve_into_a_rally()
        self.keep_shot("rally")
        self.assertFalse(first_wall(rally) == first_wall(start), "no brick was knocked out")
        score, balls = label_texts(self.game)
        self.assertRegex(score, r"^Normalno: [1-9][0-9]*$")
        self.assertEqual(balls, "Broj loptica: 4")

        self.game.press("F5")
        after = self.game.settled_shot()
        self.keep_shot("after-f5")
        e2e_case.assert_start_picture(self, after, start)
        # The ball clock stands: no ball shows until the next serve.
        deadline = time.monotonic() + STANDING_S
        while time.monotonic() < deadline:
            self.assertEqual(cyan_pixels(self.game.shot()), [], "a ball flies after F5")
        self.game.press("Return")
        poll(lambda: ball_position(self.game.shot()), 5, what="the ball served after F5")


if __name__ == "__main__":
    e2e_case.main()
