"""Without a window manager the game still plays, and its closing show still runs its
course: nothing keeps the window on the screen, so it falls right off, and the game ends
with status 0."""

from zidolom_testing import e2e_case
from zidolom_testing.frame import ball_position
from zidolom_testing.polling import poll
from zidolom_testing.show_path import SCREEN_HEIGHT, ShowTestCase


class NoWindowManagerTest(ShowTestCase):

    window_manager = False

    def test_a_served_ball_flies_and_the_show_ends_off_the_screen(self):
        wm_check = self.display.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False)
        self.assertNotIn(b"(WINDOW)", wm_check, "a window manager runs")
        self.game.press("Return")
        poll(lambda: ball_position(self.game.shot()), 10, what="the served ball in flight")
        start, places = self.follow_the_show(self.exit_through_the_menu, shot_name="no-wm")
        ys = self.assertBouncedOffTheScreen(start, places, floor=SCREEN_HEIGHT)
        # Last seen wholly below the screen's bottom edge.
        self.assertGreater(ys[-1], SCREEN_HEIGHT + 100, "the window did not fall off the screen")


if __name__ == "__main__":
    e2e_case.main()
