"""A held arrow key glides the paddle at the paddle clock's pace; releasing it stops it."""

import time

from zidolom_testing import e2e_case
from zidolom_testing.frame import START_PADDLE_LEFT
from zidolom_testing.paddle_moves import (LEFT_PARKED, RIGHT_PARKED, hold, most_travel,
                                          paddle_on_screen, wait_for_rest)

HOLD_S = 0.5
LEAST_TRAVEL = 40


class PaddleKeysTest(e2e_case.GameTestCase):

    def assertGlides(self, glide, direction):
        """Every sighting further on than the one before, none beyond the clock's reach."""
        places = [glide.start] + [place for _, place in glide.held]
        for before, after in zip(places, places[1:]):
            self.assertGreater((after - before) * direction, 0,
                               f"the paddle stood still while the key was held: {places}")
        for seconds, place in glide.sightings():
            self.assertLessEqual(abs(place - glide.start), most_travel(seconds),
                                 f"faster than the paddle clock: {place} after {seconds:.2f} s")
        travel = (glide.rest[1] - glide.start) * direction
        self.assertGreaterEqual(travel, LEAST_TRAVEL)
        self.assertNotIn(glide.rest[1], (LEFT_PARKED, RIGHT_PARKED),
                         "the paddle ran on to the side after the key was released")

    def assertStaysAt(self, place):
        time.sleep(0.3)
        self.assertEqual(paddle_on_screen(self.game), place)

    def test_server_repeats_held_arrow_keys(self):
        # The glides below hold keys for HOLD_S, well past the X server's repeat
        # delay, so they also prove that key repeat neither stops nor speeds up
        # the paddle.
        for key in ("Left", "Right"):
            self.assertTrue(self.display.key_repeats(key), f"{key} does not repeat")

    def test_held_right_glides_right_and_release_stops_it(self):
        self.assertEqual(paddle_on_screen(self.game), START_PADDLE_LEFT)
        glide = hold(self.game, "Right", HOLD_S)
        self.assertGlides(glide, +1)
        self.assertStaysAt(glide.rest[1])
        self.keep_shot("after-right")

    def test_held_left_glides_left_and_release_stops_it(self):
        hold(self.game, "Right", HOLD_S)
        glide = hold(self.game, "Left", HOLD_S)
        self.assertGlides(glide, -1)
        self.assertStaysAt(glide.rest[1])

    def test_right_pressed_over_held_left_turns_and_left_release_changes_nothing(self):
        # From the start place, with room on the right for a slow machine's late key release.
        start = paddle_on_screen(self.game)
        self.game.key_down("Left")
        time.sleep(0.3)
        self.game.key_down("Right")
        turned_at = paddle_on_screen(self.game)
        self.assertLess(turned_at, start, "held Left did not move the paddle")
        self.game.key_up("Left")
        time.sleep(HOLD_S)
        still_going = paddle_on_screen(self.game)
        self.game.key_up("Right")
        _, rest = wait_for_rest(self.game, time.monotonic())
        self.assertGreaterEqual(still_going - turned_at, LEAST_TRAVEL,
                                "releasing Left stopped the paddle that Right drives")
        self.assertLess(rest, RIGHT_PARKED)
        self.assertStaysAt(rest)

    def test_long_left_hold_parks_the_paddle_against_the_left_side(self):
        glide = hold(self.game, "Left", 2.0)
        self.assertEqual(glide.rest[1], LEFT_PARKED)
        self.assertStaysAt(LEFT_PARKED)
        self.keep_shot("parked-left")


if __name__ == "__main__":
    e2e_case.main()
