"""Every way out plays the closing show: the window drops, bounces lower and lower while
drifting right, falls off the screen, and the game ends by itself with status 0. The
menus do nothing once it runs, and a window filling the screen or rolled up to its
caption bar is set back to normal first."""

import time

from zidolom_testing import e2e_case
from zidolom_testing.game_menu import MENU_OPENS_S
from zidolom_testing.game_window import CAPTION
from zidolom_testing.polling import poll
from zidolom_testing.show_path import SCREEN_HEIGHT, ShowTestCase, frame_top_extent

# The window is shrunk to its caption bar: its client area is at most this high.
SHRUNK_HEIGHT = 2
STATE_TIMEOUT_S = 10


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

    def test_a_menu_key_right_after_the_close_opens_nothing(self):
        def close_then_about_keys():
            self.game.press("alt+F4")
            self.display.start("xdotool", "sleep", "0.1", "key", "alt+i", "a")

        start, places = self.follow_the_show(close_then_about_keys, shot_name="menu-key")
        self.assertOffTheScreen(self.assertBouncedOffTheScreen(start, places))

    def test_a_menu_open_when_the_close_comes_closes_and_picks_nothing(self):
        def close_with_the_menu_open():
            self.game.press("alt+i")
            time.sleep(MENU_OPENS_S)
            self.display.start("sh", "-c", f"wmctrl -c '{CAPTION}'; xdotool sleep 0.1 key a")

        start, places = self.follow_the_show(close_with_the_menu_open, shot_name="open-menu")
        self.assertOffTheScreen(self.assertBouncedOffTheScreen(start, places))

    def test_a_window_filling_the_screen_leaves_it_and_bounces_as_its_caption_bar(self):
        self.assertShowFromState("fullscreen", "_NET_WM_STATE_FULLSCREEN")

    def test_a_rolled_up_window_is_rolled_down_and_bounces_as_its_caption_bar(self):
        self.assertShowFromState("shaded", "_NET_WM_STATE_SHADED")

    def assertShowFromState(self, wmctrl_state, net_wm_state):
        frame_top = frame_top_extent(self.display, self.game.window_id)
        self.display.run("wmctrl", "-i", "-r", self.game.window_id, "-b", "add," + wmctrl_state)
        poll(lambda: True if net_wm_state in self.window_state() else None, STATE_TIMEOUT_S,
             what=f"the window manager's {wmctrl_state}")
        heights = []

        def note_height():
            heights.append(self.client_height())

        start, places = self.follow_the_show(self.exit_through_the_menu, during_show=note_height,
                                             shot_name=wmctrl_state)
        # The caption bar the window manager gives back, not the one it had taken.
        self.frame_top = frame_top
        self.assertEqual(len(heights), 1, "the show was not under way")
        self.assertLessEqual(heights[0], SHRUNK_HEIGHT, "the whole window bounced")
        self.assertOffTheScreen(self.assertBouncedOffTheScreen(start, places))

    def window_state(self):
        return self.display.run("xprop", "-id", self.game.window_id, "_NET_WM_STATE",
                                check=False).decode()

    def client_height(self):
        geometry = self.display.run("xdotool", "getwindowgeometry", self.game.window_id,
                                    check=False).decode()
        for line in geometry.splitlines():
            if "Geometry:" in line:
                return int(line.split("x")[-1])
        return None


if __name__ == "__main__":
    e2e_case.main()
