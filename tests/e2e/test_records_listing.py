"""A game that sets a record: "Igra → Rekord" lists its name and score, "Izlaz" ends the
game with status 0, and a second run of the program lists the same record."""

import tempfile
import time

from zidolom_testing import e2e_case
from zidolom_testing.game_menu import choose
from zidolom_testing.name_prompt import answer_the_prompt, park_paddle_left, play_until_the_prompt
from zidolom_testing.polling import poll
from zidolom_testing.screen_text import read_lines

TYPED_NAME = "  Ivo Robot  "
GROUP = "VORLO%20Zidolom"
LISTING_TITLE = "^Rekord$"
SHOW_ENDS_S = 20


class RecordsListingTest(e2e_case.GameTestCase):

    def setUp(self):
        self.config = self.enterContext(tempfile.TemporaryDirectory(prefix="zidolom-records-"))
        self.display, self.game = self.enterContext(
            e2e_case.game_session(config_dir=self.config))

    def listing(self, shot_name):
        """Opens "Igra → Rekord", reads the listing and closes it with Return."""
        choose(self.game, "Rekord")
        box = poll(lambda: self.game.find_window(LISTING_TITLE), 10, what="the records listing")
        time.sleep(0.3)
        self.keep_shot(shot_name)
        lines = read_lines(self.game.window_ppm(box))
        self.game.focus(box)
        self.game.press("Return")
        self.game.wait_until_closed(LISTING_TITLE)
        self.game.focus()
        return lines

    def assertListsTheRecord(self, lines, score):
        # The text reader can take a thin "1" for an "l" or "I": only the
        # score's column is read as digits.
        lines = list(lines[:4])
        if len(lines) > 2 and lines[2].startswith("Normalno "):
            words = lines[2].split(" ")
            words[1] = words[1].translate(str.maketrans("lI|Oo", "11100"))
            lines[2] = " ".join(words)
        self.assertEqual(lines, ["Nivo Rezultat Igrač", "Lako - -",
                                 f"Normalno {score} Ivo Robot", "Teško - -"])

    def test_a_record_is_listed_now_and_after_the_next_start(self):
        park_paddle_left(self, self.game)
        played = play_until_the_prompt(self.game)
        answer_the_prompt(self.game, played.prompt, TYPED_NAME)
        score = self.game.settings()[(GROUP, "1")]
        self.assertListsTheRecord(self.listing("first-run-listing"), score)

        self.game.expect_end()
        choose(self.game, "Izlaz")
        self.assertEqual(self.game.exit_status(timeout=SHOW_ENDS_S), 0,
                         "the game did not end with status 0:\n" + self.game.output())
        self.assertIsNone(e2e_case.sanitizer_report(self.game.output()), self.game.output())

        with e2e_case.game_session(config_dir=self.config) as (_, second):
            self.game = second
            self.assertListsTheRecord(self.listing("second-run-listing"), score)


if __name__ == "__main__":
    e2e_case.main()
