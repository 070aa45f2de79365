"""The "Težina" menu: a level chosen before the first serve renames the score label; the
serve greys the menu so the level stays, and a new game brings it back."""

import time

from zidolom_testing import e2e_case
from zidolom_testing.game_menu import choose_level
from zidolom_testing.menu_bar import menu_titles
from zidolom_testing.polling import poll
from zidolom_testing.screen_text import label_texts

GREYING_S = 5


class LevelMenuTest(e2e_case.GameTestCase):

    def titles(self):
        """(Igra, Težina) as seen on the menu bar."""
        titles = menu_titles(self.game.shot())
        self.assertEqual(len(titles), 2, f"expected two menu titles: {titles}")
        return titles

    def level_menu_greyed(self, greyed):
        def seen():
            game_menu, level_menu = self.titles()
            self.assertFalse(game_menu.greyed, "the game menu greyed")
            return True if level_menu.greyed == greyed else None

        poll(seen, GREYING_S, what=f"the level menu {'greyed' if greyed else 'enabled'}")

    def score_label(self):
        return label_texts(self.game)[0]

    def test_choose_hard_serve_greys_the_menu_and_f5_brings_it_back(self):
        self.level_menu_greyed(False)
        self.assertEqual(self.score_label(), "Normalno: 0")
        self.game.press("alt+t")
        time.sleep(0.5)
        self.keep_shot("level-menu-open")
        self.game.press("t")
        poll(lambda: True if self.score_label() == "Teško: 0" else None, 5,
             what="the score label to read \"Teško: 0\"")
        self.keep_shot("hard-chosen")

        self.game.press("Return")
        self.level_menu_greyed(True)
        self.keep_shot("served-menu-greyed")
        # A greyed menu does not open: "Lako" cannot be chosen now.
        choose_level(self.game, "Lako")
        time.sleep(0.5)
        self.game.press("Escape")
        self.assertRegex(self.score_label(), r"^Teško: [0-9]+$")

        self.game.press("F5")
        self.level_menu_greyed(False)
        self.assertEqual(self.score_label(), "Teško: 0", "a new game keeps the level")
        self.keep_shot("after-f5")
        choose_level(self.game, "Normalno")
        poll(lambda: True if self.score_label() == "Normalno: 0" else None, 5,
             what="the score label to read \"Normalno: 0\" again")


if __name__ == "__main__":
    e2e_case.main()
