"""Every way out plays the closing show: the window drops, bounces lower and lower while
drifting right, falls off the screen, and the game ends by itself with status 0."""

import os
import tempfile
import time
import unittest

import e2e_case
from game_window import GameWindow
from window_track import WindowTrack
from x_display import XDisplay

SCREEN_HEIGHT = 768
END_WITHIN_S = 10


def turning_points(heights, least_turn=30):
    """The lowest point of each fall and the highest of each rise, in screen y.

    A turn back of fewer than least_turn pixels is taken for the window manager
    settling a move, not for a bounce.
    """
    turns, direction, extreme = [], 0, heights[0]
    for y in heights[1:]:
        if direction >= 0 and y > extreme or direction <= 0 and y < extreme:
            extreme = y
        elif abs(y - extreme) >= least_turn:
            if direction != 0:
                turns.append(extreme)
            direction = 1 if y > extreme else -1
            extreme = y
        if direction == 0 and abs(y - heights[0]) >= least_turn:
            direction = 1 if y > heights[0] else -1
    return turns


class ClosingShowTest(unittest.TestCase):

    def setUp(self):
        self.display = self.enterContext(XDisplay(window_manager=True))
        self.game = self.enterContext(GameWindow(e2e_case.binary(), self.display))
        self.shots = os.environ.get("ZIDOLOM_E2E_SHOTS") or self.enterContext(
            tempfile.TemporaryDirectory(prefix="zidolom-show-"))

    def follow_the_show(self, request, during_show=None, shot_name="show"):
        """Starts the show with request(), samples the window until the game ends."""
        track = WindowTrack(self.display.name, self.game.window_id)
        self.addCleanup(track.close)
        start = track.place()
        self.assertIsNotNone(start)

        def on_sample(count, place):
            if count == 150:
                self.game.save_root_png(os.path.join(self.shots, shot_name + "-mid-bounce.png"))
                if during_show is not None:
                    during_show()

        requested = time.monotonic()
        request()
        places = track.follow(self.game.running, END_WITHIN_S, on_sample=on_sample)
        status = self.game.exit_status(timeout=max(0.1, END_WITHIN_S -
                                                   (time.monotonic() - requested)))
        self.assertEqual(status, 0, "the game did not end by itself with status 0 in time:\n"
                         + self.game.output())
        return start, places

    def assertBouncedOffTheScreen(self, start, places):
        xs = [x for x, _ in places]
        ys = [y for _, y in places]
        self.assertGreater(len(places), 100, "too few places seen: the show was not followed")
        self.assertEqual(xs, sorted(xs), "the window moved left")
        self.assertGreater(xs[-1], start[0], "no drift to the right")
        turns = turning_points(ys)
        peaks = turns[1::2]
        self.assertGreaterEqual(len(peaks), 2, f"no bounces seen: {turns}")
        # No taskbar here: the window lands on the screen's bottom edge.
        self.assertGreaterEqual(max(ys), SCREEN_HEIGHT - 5, f"never reached the floor: {turns}")
        # A busy machine can miss the top of a bounce, never invent a higher one:
        # the last bounce stays below the highest seen, which is well off the floor.
        self.assertGreater(peaks[-1], min(peaks), f"the bounces did not get lower: {turns}")
        self.assertLess(min(peaks), SCREEN_HEIGHT - 100, f"no real bounce: {turns}")
        # openbox keeps a sliver of the frame on the screen, so the client area
        # ends just below the bottom edge rather than far beyond it.
        self.assertGreater(ys[-1], SCREEN_HEIGHT, "the window did not fall off the screen")

    def open_game_menu_and_exit(self):
        # "Zvuk" and "Izlaz" share their letter: the second z reaches "Izlaz".
        self.game.press("alt+i")
        time.sleep(0.3)
        self.game.press("z")
        self.game.press("z")
        self.game.press("Return")

    def test_the_exit_item_plays_the_show(self):
        start, places = self.follow_the_show(self.open_game_menu_and_exit, shot_name="exit-item")
        self.assertBouncedOffTheScreen(start, places)

    def test_the_window_managers_close_plays_it_and_nothing_interrupts_it(self):
        def mash_keys_and_close_again():
            # One process of its own sends them, so the sampling goes on meanwhile.
            self.display.start("xdotool", "key", "--delay", "40", "alt+F4", "Return", "F5",
                               "Left", "alt+F4", "Right", "Return", "alt+i", "Escape")

        start, places = self.follow_the_show(lambda: self.game.press("alt+F4"),
                                             during_show=mash_keys_and_close_again,
                                             shot_name="close-key")
        self.assertBouncedOffTheScreen(start, places)


if __name__ == "__main__":
    e2e_case.main()
