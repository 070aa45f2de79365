"""Where the closing show lands: on a taskbar along the bottom of the screen when there is
one (tint2's panel here), on the screen's bottom edge when there is none."""

from zidolom_testing import e2e_case
from zidolom_testing.polling import poll
from zidolom_testing.show_path import SCREEN_HEIGHT, ShowTestCase

PANEL_TIMEOUT_S = 20


def work_area_bottom(display):
    """The bottom of the area the window manager leaves to windows, from _NET_WORKAREA."""
    area = display.run("xprop", "-root", "_NET_WORKAREA", check=False).decode()
    if "=" not in area:
        return None
    _, top, _, height = (int(v) for v in area.split("=")[1].split(",")[:4])
    return top + height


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


class WithoutTaskbarTest(ShowTestCase):

    def test_the_show_bounces_on_the_screens_bottom_edge(self):
        self.assertEqual(work_area_bottom(self.display), SCREEN_HEIGHT, "a panel takes room")
        start, places = self.follow_the_show(self.exit_through_the_menu, shot_name="no-taskbar")
        self.assertBouncedOffTheScreen(start, places, floor=SCREEN_HEIGHT)


if __name__ == "__main__":
    e2e_case.main()
