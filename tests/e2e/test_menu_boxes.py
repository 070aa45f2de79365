"""The boxes of the game menu: "Tipke" shows the three key lines, "Autor" opens the About
box, which Escape closes; the game goes on behind both."""

import time

from zidolom_testing import e2e_case
from zidolom_testing.frame import parse_ppm
from zidolom_testing.game_menu import choose
from zidolom_testing.game_window import CAPTION
from zidolom_testing.paddle_moves import hold
from zidolom_testing.polling import poll
from zidolom_testing.screen_text import read_lines

KEYS_TITLE = "^Tipke$"
KEY_LINES = ["[ENTER] Start", "<-- Lijeva strelica", "Desna strelica -->"]
# Text is drawn black: a row holds text when a pixel is this dark.
TEXT_DARKNESS = 100
# A line of text is taller than this; thinner runs are tails of glyphs (a j's hook).
SHORTEST_LINE = 4
LINK_BLUE = bytes((0, 0, 255))


def dark_bands(ppm):
    """How many runs of picture rows hold dark (text) pixels, top to bottom."""
    width, height, pixels = parse_ppm(ppm)
    bands, run = 0, 0
    for y in range(height + 1):
        row = pixels[y * width * 3:(y + 1) * width * 3]
        if any(sum(row[i:i + 3]) < 3 * TEXT_DARKNESS for i in range(0, len(row), 3)):
            run += 1
            continue
        bands += run >= SHORTEST_LINE
        run = 0
    return bands


class MenuBoxesTest(e2e_case.GameTestCase):

    def assertGameGoesOn(self):
        self.game.focus()
        glide = hold(self.game, "Right", 0.5)
        self.assertGreater(glide.rest[1], glide.start, "the paddle no longer answers the keys")

    def test_keys_help_shows_three_lines(self):
        choose(self.game, "Tipke")
        box = poll(lambda: self.game.find_window(KEYS_TITLE), 10, what="the keys box")
        time.sleep(0.3)
        self.keep_shot("keys-box")
        picture = self.game.window_ppm(box)
        self.assertEqual(read_lines(picture)[:3], KEY_LINES)
        # Three lines of text above the OK button.
        self.assertEqual(dark_bands(picture), len(KEY_LINES) + 1)
        self.game.focus(box)
        self.game.press("Return")
        self.game.wait_until_closed(KEYS_TITLE)
        self.assertGameGoesOn()

    def about_box(self):
        """The window of the About box: it carries the game's caption too."""
        def second_window():
            others = [w for w in self.game.find_windows(f"^{CAPTION}$") if w != self.game.window_id]
            return others[0] if others else None

        return poll(second_window, 10, what="the About box")

    def test_about_box_opens_from_the_menu_and_escape_closes_it(self):
        choose(self.game, "Autor")
        box = self.about_box()
        time.sleep(0.3)
        self.keep_shot("about-box")
        picture = self.game.window_ppm(box)
        lines = read_lines(picture, light_on_dark=True)
        for text in (CAPTION, "Za ostale igre, novije verzije i informacije skoknite na:",
                     "Pitanja ili komentare šaljite na:"):
            self.assertIn(text, lines)
        self.assertIn(LINK_BLUE, parse_ppm(picture)[2], "no blue link shows")

        self.game.focus(box)
        self.game.press("Escape")
        poll(lambda: True if self.game.find_windows(f"^{CAPTION}$") == [self.game.window_id]
             else None, 10, what="the About box to close")
        self.keep_shot("about-closed")
        self.assertGameGoesOn()


if __name__ == "__main__":
    e2e_case.main()
