"""The About box opens centred on the game window: the centre of its frame (caption bar
and borders included) on the centre of the game window's frame, with openbox and without
any window manager."""

import re
import time
import unittest

from zidolom_testing import e2e_case
from zidolom_testing.game_menu import choose
from zidolom_testing.game_window import CAPTION
from zidolom_testing.polling import poll

# Whole pixels: half a pixel of rounding on each side, and one more to spare.
CENTRE_SLACK = 2
SETTLED_S = 0.3


def frame_rect(display, window_id):
    """(left, top, width, height) of a window with its frame, on the root window."""
    info = display.run("xwininfo", "-id", window_id).decode()
    value = {name: int(re.search(rf"{name}:\s+(-?\d+)", info).group(1))
             for name in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")}
    extents = display.run("xprop", "-id", window_id, "_NET_FRAME_EXTENTS", check=False).decode()
    left, right, top, bottom = ((int(v) for v in extents.split("=")[1].split(","))
                                if "=" in extents else (0, 0, 0, 0))
    return (value["Absolute upper-left X"] - left, value["Absolute upper-left Y"] - top,
            value["Width"] + left + right, value["Height"] + top + bottom)


def centre(rect):
    left, top, width, height = rect
    return left + width / 2, top + height / 2


class AboutBoxPlace:
    """The test, run with or without a window manager."""

    window_manager = True

    def setUp(self):
        self.display, self.game = self.enterContext(
            e2e_case.game_session(window_manager=self.window_manager))

    def test_the_about_box_is_centred_on_the_game_window(self):
        choose(self.game, "Autor")

        def about_box():
            others = [w for w in self.game.find_windows(f"^{CAPTION}$") if w != self.game.window_id]
            return others[0] if others else None

        box = poll(about_box, 10, what="the About box")
        # Where the window manager has put it for good.
        previous = [None]

        def settled():
            time.sleep(SETTLED_S)
            place = frame_rect(self.display, box)
            if place == previous[0]:
                return place
            previous[0] = place
            return None

        box_frame = poll(settled, 10, interval=0, what="the About box to settle")
        e2e_case.keep_shot(self, self.game, "about-box")
        game_frame = frame_rect(self.display, self.game.window_id)
        (box_x, box_y), (game_x, game_y) = centre(box_frame), centre(game_frame)
        message = f"About box frame {box_frame}, game window frame {game_frame}"
        self.assertLessEqual(abs(box_x - game_x), CENTRE_SLACK, message)
        self.assertLessEqual(abs(box_y - game_y), CENTRE_SLACK, message)


class WithWindowManagerTest(AboutBoxPlace, unittest.TestCase):
    window_manager = True


class WithoutWindowManagerTest(AboutBoxPlace, unittest.TestCase):
    window_manager = False


if __name__ == "__main__":
    e2e_case.main()
