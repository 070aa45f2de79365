"""A first record on a new account, and on a machine whose temporary folder is unusable.

The game is played to a record with no records folder yet: a fresh home with
no ~/.config, or $XDG_CONFIG_HOME naming a folder that is removed once the
window shows, and with $TMPDIR naming no usable folder. Each time the name is
asked, the folder is made for its owner only and the file holds the record,
the name and nothing beside it.
"""

import os
import re
import shutil
import stat
import tempfile
import unittest

from zidolom_testing import e2e_case
from zidolom_testing.game_window import GameWindow
from zidolom_testing.name_prompt import answer_the_prompt, park_paddle_left, play_until_the_prompt
from zidolom_testing.polling import poll
from zidolom_testing.x_display import XDisplay

SETTINGS_FILE = "MALVINOR VORLO Zidolom.conf"
GROUP = "VORLO%20Zidolom"
TYPED_NAME = "Ana Nova"

# Starts the game with the environment the test asks for: the harness always
# names a configuration folder of its own, which these games must not have.
WRAPPER = """#!/bin/sh
if [ -n "$ZIDOLOM_TEST_NO_XDG" ]; then unset XDG_CONFIG_HOME; fi
if [ -n "$ZIDOLOM_TEST_XDG" ]; then export XDG_CONFIG_HOME="$ZIDOLOM_TEST_XDG"; fi
exec "$ZIDOLOM_TEST_GAME" "$@"
"""


def records(path):
    """The key=value lines of the records file under their [group]."""
    stored, group = {}, None
    with open(path, encoding="utf-8") as text:
        for line in text.read().splitlines():
            if line.startswith("["):
                group = line.strip("[]")
            elif "=" in line:
                key, value = line.split("=", 1)
                stored[(group, key)] = value
    return stored


class FirstRecordSavedTest(unittest.TestCase):

    def setUp(self):
        self.base = tempfile.mkdtemp(prefix="zidolom-first-record-")
        self.addCleanup(shutil.rmtree, self.base, ignore_errors=True)
        self.wrapper = os.path.join(self.base, "zidolom")
        with open(self.wrapper, "w", encoding="utf-8") as script:
            script.write(WRAPPER)
        os.chmod(self.wrapper, 0o755)

    def start(self, **env):
        env["ZIDOLOM_TEST_GAME"] = os.path.abspath(e2e_case.binary())
        display = self.enterContext(XDisplay(window_manager=True))
        return self.enterContext(GameWindow(self.wrapper, display, extra_env=env))

    def play_to_a_named_record(self, game, folder):
        park_paddle_left(self, game)
        played = play_until_the_prompt(game)
        answer_the_prompt(game, played.prompt, TYPED_NAME)
        path = os.path.join(folder, SETTINGS_FILE)
        poll(lambda: os.path.exists(path) or None, 5, what="the records file")
        stored = records(path)
        self.assertRegex(stored.get((GROUP, "1"), ""), re.compile(r"^[1-9][0-9]*$"))
        self.assertEqual(stored.get((GROUP, "Igra%U010D1")), TYPED_NAME,
                         "the name was not asked, or not saved")
        self.assertIsNone(game.find_window("^Rekord$"), "a box is still open after the name")
        self.assertEqual(os.listdir(folder), [SETTINGS_FILE], "something else was left beside it")
        self.assertEqual(stat.S_IMODE(os.stat(folder).st_mode), 0o700)
        self.assertTrue(game.running(), game.output())

    def test_a_fresh_home_with_an_unusable_temporary_folder(self):
        home = os.path.join(self.base, "home")
        os.mkdir(home)
        game = self.start(HOME=home, ZIDOLOM_TEST_NO_XDG="1", TMPDIR="/proc")
        self.assertFalse(os.path.exists(os.path.join(home, ".config")))
        self.play_to_a_named_record(game, os.path.join(home, ".config"))

    def test_a_configuration_folder_removed_once_the_window_shows(self):
        config = os.path.join(self.base, "xdg", "config")
        os.makedirs(config)
        game = self.start(ZIDOLOM_TEST_XDG=config)
        shutil.rmtree(os.path.join(self.base, "xdg"))
        self.play_to_a_named_record(game, config)

    def test_a_temporary_folder_that_is_no_folder(self):
        config = os.path.join(self.base, "config")
        os.mkdir(config, 0o700)
        game = self.start(ZIDOLOM_TEST_XDG=config, TMPDIR="/dev/null/tmp")
        self.play_to_a_named_record(game, config)


if __name__ == "__main__":
    e2e_case.main()
