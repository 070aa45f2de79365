"""Following the closing show: the window's place sampled from the close request until the
game ends by itself, and what a show's path must look like."""

import time
import unittest

from . import e2e_case
from .game_menu import choose
from .game_window import GameWindow
from .window_track import WindowTrack
from .x_display import XDisplay

SCREEN_HEIGHT = 768
END_WITHIN_S = 20
# The show bounces four times before it settles on the floor.
BOUNCES = 4
# How far from its floor line the deepest landing may be seen: the window system
# settles moves.
LANDING_SLACK = 5
# The bounces top out 4000, 3000, 2000 and 1000 twips above the floor line, at
# 15 twips a pixel.
BOUNCE_HEIGHTS = [twips / 15 for twips in (4000, 3000, 2000, 1000)]
# How much lower than its top a bounce may be seen: a few moves can fall between
# two samples.
PEAK_SLACK = 8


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


def frame_top_extent(display, window_id):
    """The height of the frame the window manager puts above the client area (0 without one)."""
    extents = display.run("xprop", "-id", window_id, "_NET_FRAME_EXTENTS", check=False).decode()
    if "=" not in extents:
        return 0
    return int(extents.split("=")[1].split(",")[2])


class ShowTestCase(unittest.TestCase):
    """A fresh X server and game for every test, and the means to follow its closing show."""

    window_manager = True

    def setUp(self):
        self.display = self.enterContext(XDisplay(window_manager=self.window_manager))
        self.prepare_desktop()
        self.game = self.enterContext(GameWindow(e2e_case.binary(), self.display,
                                                 **self.game_options()))

    def prepare_desktop(self):
        """Runs before the game starts; a test may put a panel on the screen."""

    def game_options(self):
        return {}

    def keep_shot(self, name):
        return e2e_case.keep_shot(self, self.game, name)

    def exit_through_the_menu(self):
        choose(self.game, "Izlaz")

    def follow_the_show(self, request, during_show=None, shot_name="show"):
        """Starts the show with request(), samples the window until the game ends.

        during_show runs once the show is well under way.
        """
        track = WindowTrack(self.display.name, self.game.window_id)
        self.addCleanup(track.close)
        start = track.place()
        self.assertIsNotNone(start)
        self.frame_top = frame_top_extent(self.display, self.game.window_id)
        self.keep_shot(shot_name + "-before")

        def on_sample(count, place):
            if count == 150:
                self.keep_shot(shot_name + "-mid-bounce")
                if during_show is not None:
                    during_show()

        requested = time.monotonic()
        self.game.expect_end()
        request()
        places = track.follow(self.game.running, END_WITHIN_S, on_sample=on_sample)
        status = self.game.exit_status(timeout=max(0.1, END_WITHIN_S -
                                                   (time.monotonic() - requested)))
        self.assertEqual(status, 0, "the game did not end by itself with status 0 in time:\n"
                         + self.game.output())
        self.assertIsNone(e2e_case.sanitizer_report(self.game.output()), self.game.output())
        self.keep_shot(shot_name + "-after")
        return start, places

    def assertBouncedOffTheScreen(self, start, places, floor=SCREEN_HEIGHT):
        """One show: drifting right, landing on the floor line, bouncing lower each time.

        floor is the screen y of the line the window's top lands on; the
        samples are of the client area, below the window manager's frame.
        """
        xs = [x for x, _ in places]
        ys = [y for _, y in places]
        self.assertGreater(len(places), 100, "too few places seen: the show was not followed")
        self.assertEqual(xs, sorted(xs), "the window moved left")
        self.assertGreater(xs[-1], start[0], "no drift to the right")
        turns = turning_points(ys)
        landings, peaks = turns[0::2], turns[1::2]
        # A busy machine can miss samples, so a fall may be seen to turn above
        # the floor and a rise below its top, never beyond them.
        floor_line = floor + self.frame_top
        self.assertGreaterEqual(len(peaks), 2, f"no bounces seen: {turns}")
        self.assertLessEqual(len(peaks), BOUNCES, f"more bounces than one show makes: {turns}")
        self.assertLessEqual(max(landings), floor_line + LANDING_SLACK,
                             f"fell through the floor line {floor}: {turns}")
        self.assertGreaterEqual(max(landings), floor_line - LANDING_SLACK,
                                f"never landed on the floor line {floor}: {turns}")
        # The last bounce stays below the highest seen, which is well off the floor.
        self.assertGreater(peaks[-1], min(peaks), f"the bounces did not get lower: {turns}")
        self.assertLess(min(peaks), floor_line - 100, f"no real bounce: {turns}")
        return ys

    def assertBouncesRiseFromTheFloor(self, places, floor):
        """The bounces top out 4000, 3000, 2000, 1000 twips above the floor line the show chose.

        A window manager that keeps windows off a panel stops the landings at
        the panel whatever floor the show took; the heights of the bounces tell
        which floor that was. Each top may be seen a little low, never high,
        and at least one is seen where it belongs.
        """
        peaks = turning_points([y for _, y in places])[1::2]
        tops = [floor + self.frame_top - height for height in BOUNCE_HEIGHTS]
        # A rise ends within one move (at most 40 twips) above its top.
        self.assertGreaterEqual(min(peaks), tops[0] - 3, f"rose above the show's top: {peaks}")
        self.assertTrue(any(top - 3 <= peak <= top + PEAK_SLACK for peak in peaks for top in tops),
                        f"no bounce topped out over the floor line {floor}: {peaks}")
