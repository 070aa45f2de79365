"""Where the closing show lands: on a taskbar along the bottom of the screen when there is
one (tint2's panel here), also with another panel along the top, on the screen's bottom
edge when there is none."""

import os
import tempfile

from zidolom_testing import e2e_case
from zidolom_testing.polling import poll
from zidolom_testing.show_path import SCREEN_HEIGHT, ShowTestCase

PANEL_TIMEOUT_S = 20
# A second panel, a plain strip across the top that keeps windows off it.
TOP_PANEL = """panel_items = T
panel_size = 100% 30
panel_position = top center horizontal
panel_layer = top
strut_policy = follow_size
"""


def work_area(display):
    """(top, bottom) of the area the window manager leaves to windows, from _NET_WORKAREA."""
    area = display.run("xprop", "-root", "_NET_WORKAREA", check=False).decode()
    if "=" not in area:
        return None
    _, top, _, height = (int(v) for v in area.split("=")[1].split(",")[:4])
    return top, top + height


def work_area_bottom(display):
    """The bottom of the area the window manager leaves to windows."""
    area = work_area(display)
    return None if area is None else area[1]


class WithTaskbarTest(ShowTestCase):

    def prepare_desktop(self):
        self.display.start_service("tint2")

        def panel_strut():
            bottom = work_area_bottom(self.display)
            return bottom if bottom is not None and bottom < SCREEN_HEIGHT else None

        self.taskbar_top = poll(panel_strut, PANEL_TIMEOUT_S, what="the panel's strut")

    def test_the_show_bounces_on_the_taskbar(self):
        start, places = self.follow_the_show(self.exit_through_the_menu, shot_name="taskbar")
        self.assertBouncedOffTheScreen(start, places, floor=self.taskbar_top)
        self.assertBouncesRiseFromTheFloor(places, self.taskbar_top)


class WithTaskbarAndTopPanelTest(ShowTestCase):

    def prepare_desktop(self):
        folder = self.enterContext(tempfile.TemporaryDirectory(prefix="zidolom-panel-"))
        top_panel = os.path.join(folder, "top-panel.tint2rc")
        with open(top_panel, "w", encoding="utf-8") as config:
            config.write(TOP_PANEL)
        self.display.start_service("tint2", "-c", top_panel)
        self.display.start_service("tint2")

        def both_struts():
            area = work_area(self.display)
            return area if area is not None and area[0] > 0 and area[1] < SCREEN_HEIGHT else None

        _, self.taskbar_top = poll(both_struts, PANEL_TIMEOUT_S, what="both panels' struts")

    def test_the_show_bounces_on_the_bottom_taskbar(self):
        start, places = self.follow_the_show(self.exit_through_the_menu, shot_name="two-panels")
        self.assertBouncedOffTheScreen(start, places, floor=self.taskbar_top)
        self.assertBouncesRiseFromTheFloor(places, self.taskbar_top)


class WithoutTaskbarTest(ShowTestCase):

    def test_the_show_bounces_on_the_screens_bottom_edge(self):
        self.assertEqual(work_area_bottom(self.display), SCREEN_HEIGHT, "a panel takes room")
        start, places = self.follow_the_show(self.exit_through_the_menu, shot_name="no-taskbar")
        self.assertBouncedOffTheScreen(start, places, floor=SCREEN_HEIGHT)
        self.assertBouncesRiseFromTheFloor(places, SCREEN_HEIGHT)


if __name__ == "__main__":
    e2e_case.main()
