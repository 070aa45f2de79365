"""Enter serves the ball from just above the paddle, and it flies up towards the wall."""

from zidolom_testing import e2e_case
from zidolom_testing.frame import (BALL_SIZE, FIRST_WALL_BOTTOM, PADDLE_TOP, PADDLE_WIDTH,
                                   START_PADDLE_LEFT, ball_position, cyan_pixels)
from zidolom_testing.paddle_moves import hold
from zidolom_testing.polling import poll

# After a paddle step the picture stands 2 px left of the paddle's own place.
PICTURE_LAG = 2
# The ball waits centred over the paddle, its bottom 2 px above the paddle's top.
SERVE_Y = PADDLE_TOP - BALL_SIZE - 2
# A serve steps 1 or 2 px sideways and 4 or 3 px up per tick.
SERVE_STEPS = ((1, -4), (-1, -4), (2, -3), (-2, -3))
HALF_WAY_UP = (SERVE_Y + FIRST_WALL_BOTTOM) // 2


def serve_x(paddle_place):
    return paddle_place + PADDLE_WIDTH // 2 - BALL_SIZE // 2


class ServeTest(e2e_case.GameTestCase):

    def serve_and_watch_the_rise(self):
        """Presses Enter and collects ball sightings until it is half way up to the wall."""
        self.assertEqual(cyan_pixels(self.game.shot()), [], "the ball shows before the serve")
        self.game.press("Return")
        sightings = []

        def half_way_up():
            seen = ball_position(self.game.shot())
            if seen is not None:
                sightings.append(seen)
            risen = seen is not None and seen[1] < HALF_WAY_UP
            return sightings if risen and len(set(sightings)) >= 2 else None

        risen = poll(half_way_up, 5, interval=0, what="the served ball to rise half way")
        self.keep_shot("half-way-up")
        return risen

    def assertRisesFrom(self, sightings, start_x):
        """Every sighting lies a whole number of serve steps up the line from the serve place."""
        def on_line(step):
            dx, dy = step
            ticks = [(SERVE_Y - y) / -dy for _, y in sightings]
            return all(t.is_integer() and t >= 0 and x == start_x + dx * t
                       for t, (x, _) in zip(ticks, sightings))

        self.assertTrue(any(on_line(step) for step in SERVE_STEPS),
                        f"not a straight serve from {start_x, SERVE_Y}: {sightings}")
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
