"""Enter serves the ball from just above the paddle, and it flies up towards the wall."""

import e2e_case
from frame import BALL_SIZE, PADDLE_TOP, PADDLE_WIDTH, ball_position
from game_window import poll
from paddle_moves import hold

START_PADDLE_LEFT = 209
# After a paddle step the picture stands 2 px left of the paddle's own place.
PICTURE_LAG = 2
# The ball waits centred over the paddle, its bottom 2 px above the paddle's top.
SERVE_Y = PADDLE_TOP - BALL_SIZE - 2
# A serve steps 3 or 4 px up per tick and 1 or 2 px sideways.
MOST_SIDEWAYS_PER_UP = 2 / 3
WALL_BOTTOM = 161
HALF_WAY_UP = (SERVE_Y + WALL_BOTTOM) // 2


def serve_x(paddle_place):
    return paddle_place + PADDLE_WIDTH // 2 - BALL_SIZE // 2


class ServeTest(e2e_case.GameTestCase):

    def serve_and_watch_the_rise(self):
        """Presses Enter and collects ball sightings until it is half way up to the wall."""
        self.assertIsNone(ball_position(self.game.shot()), "the ball shows before the serve")
        self.game.press("Return")
        sightings = []

        def half_way_up():
            seen = ball_position(self.game.shot())
            if seen is not None:
                sightings.append(seen)
            risen = seen is not None and seen[1] < HALF_WAY_UP
            return sightings if risen and len(set(sightings)) >= 2 else None

        return poll(half_way_up, 5, interval=0, what="the served ball to rise half way")

    def assertRisesFrom(self, sightings, start_x):
        for x, y in sightings:
            self.assertLessEqual(y, SERVE_Y, f"the ball at {x, y} is below its serve place")
            self.assertLessEqual(abs(x - start_x), (SERVE_Y - y) * MOST_SIDEWAYS_PER_UP + 1,
                                 f"the ball at {x, y} did not come up from x {start_x}")
        heights = [y for _, y in sightings]
        self.assertEqual(heights, sorted(heights, reverse=True), f"not rising: {sightings}")

    def test_enter_serves_from_over_the_paddle_and_the_ball_rises(self):
        sightings = self.serve_and_watch_the_rise()
        self.assertRisesFrom(sightings, serve_x(START_PADDLE_LEFT))

    def test_serve_follows_the_paddle(self):
        picture = hold(self.game, "Right", 0.5).rest[1]
        sightings = self.serve_and_watch_the_rise()
        self.assertRisesFrom(sightings, serve_x(picture + PICTURE_LAG))


if __name__ == "__main__":
    e2e_case.main()
