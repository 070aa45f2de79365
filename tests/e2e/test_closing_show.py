"""Every way out plays the closing show: the window drops, bounces lower and lower while
drifting right, falls off the screen, and the game ends by itself with status 0."""

from zidolom_testing import e2e_case
from zidolom_testing.show_path import SCREEN_HEIGHT, ShowTestCase


class ClosingShowTest(ShowTestCase):

    def assertOffTheScreen(self, ys):
        # openbox keeps a sliver of the frame on the screen, so the client area
        # ends just below the bottom edge rather than far beyond it.
        self.assertGreater(ys[-1], SCREEN_HEIGHT, "the window did not fall off the screen")

    def test_the_exit_item_plays_the_show(self):
        start, places = self.follow_the_show(self.exit_through_the_menu, shot_name="exit-item")
        self.assertOffTheScreen(self.assertBouncedOffTheScreen(start, places))

    def test_the_window_managers_close_plays_it_and_nothing_interrupts_it(self):
        def mash_keys_and_close_again():
            # One process of its own sends them, so the sampling goes on meanwhile.
            self.display.start("xdotool", "key", "--delay", "40", "alt+F4", "Return", "F5",
                               "Left", "alt+F4", "Right", "Return", "alt+i", "Escape")

        start, places = self.follow_the_show(lambda: self.game.press("alt+F4"),
                                             during_show=mash_keys_and_close_again,
                                             shot_name="close-key")
        self.assertOffTheScreen(self.assertBouncedOffTheScreen(start, places))


if __name__ == "__main__":
    e2e_case.main()
