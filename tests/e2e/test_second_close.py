"""Close requests during the closing show (the menu's "Izlaz" again, the close key, the
window manager's close) neither restart nor stop it: one show, status 0, and the records
saved before are still there, unchanged."""

import tempfile

from zidolom_testing import e2e_case
from zidolom_testing.records_file import lay_records, read_bytes
from zidolom_testing.show_path import SCREEN_HEIGHT, ShowTestCase
from zidolom_testing.version import CAPTION

AGAIN = ("xdotool key --delay 60 alt+i z z Return; "
         f"wmctrl -c '{CAPTION}'; "
         "xdotool key --delay 60 alt+F4 alt+F4")


class SecondCloseTest(ShowTestCase):

    def game_options(self):
        config = self.enterContext(tempfile.TemporaryDirectory(prefix="zidolom-close-"))
        self.records = lay_records(config)
        self.saved = read_bytes(self.records)
        return {"config_dir": config}

    def test_close_requests_during_the_show_change_nothing(self):
        def close_again():
            # A process of its own sends them, so the sampling goes on meanwhile.
            self.display.start("sh", "-c", AGAIN)

        start, places = self.follow_the_show(self.exit_through_the_menu, during_show=close_again,
                                             shot_name="second-close")
        self.assertBouncedOffTheScreen(start, places, floor=SCREEN_HEIGHT)
        self.assertEqual(read_bytes(self.records), self.saved, "the saved records changed")


if __name__ == "__main__":
    e2e_case.main()
