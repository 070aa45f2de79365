"""Games played without options are kept: the last game replays to its closing state, a
level's record game stays beside the record until the records file holds another, and a
data folder the game cannot write leaves it playing."""

import json
import os
import re
import subprocess
import tempfile
import time
import unittest

from zidolom_testing import e2e_case
from zidolom_testing.game_process import quiet_environment
from zidolom_testing.game_window import SETTINGS_FILE, GameWindow
from zidolom_testing.name_prompt import answer_the_prompt, park_paddle_left, play_until_the_prompt
from zidolom_testing.polling import poll
from zidolom_testing.records_file import lay_records, read_bytes
from zidolom_testing.simulator import simulate
from zidolom_testing.x_display import XDisplay
from zidolom_testing.version import CAPTION

REPLAY_CAPTION = "Snimka"
REPLAY_ENDED = f"{CAPTION} – Snimka je završila"
REPLAY_TIMEOUT_S = 200
GROUP = "VORLO%20Zidolom"
NORMALNO = "record-1.sim"


def sim_path():
    return os.path.join(os.path.dirname(e2e_case.binary()), "zidolom-sim")


def closing_comment(path):
    with open(path, encoding="utf-8") as recording:
        lines = recording.read().splitlines()
    assert lines[-2] == "state", lines[-2:]
    return lines[-1][2:]


class KeptGamesTest(unittest.TestCase):

    def setUp(self):
        self.folder = self.enterContext(tempfile.TemporaryDirectory(prefix="zidolom-kept-"))
        self.config = os.path.join(self.folder, "config")
        self.data = os.path.join(self.folder, "data")
        self.games = os.path.join(self.data, "zidolom", "games")
        self.display = self.enterContext(XDisplay(window_manager=True))

    def window(self, *args, caption=None, data=None):
        options = {} if caption is None else {"caption": caption}
        return GameWindow(e2e_case.binary(), self.display, config_dir=self.config,
                          extra_env={"XDG_DATA_HOME": data or self.data}, args=args, **options)

    def command(self, *args):
        env = quiet_environment(os.path.join(self.folder, "home"), "offscreen", self.config,
                                XDG_DATA_HOME=self.data)
        return subprocess.run([e2e_case.binary(), *args], env=env, capture_output=True,
                              timeout=60)

    def play(self, name=None, data=None):
        """One game without options, to its record prompt when a name is given; closed
        with the window manager's close key. Gives what it wrote on standard error."""
        with self.window(data=data) as game:
            if name is not None:
                park_paddle_left(self, game)
                answer_the_prompt(game, play_until_the_prompt(game).prompt, name)
            time.sleep(0.5)
            game.press("alt+F4")
            self.assertEqual(game.exit_status(timeout=15), 0, game.output())
            return game.errors()

    def stored(self):
        values = {}
        with open(os.path.join(self.config, SETTINGS_FILE), encoding="utf-8") as records:
            for line in records.read().splitlines():
                if "=" in line:
                    key, value = line.split("=", 1)
                    values[key] = value
        return values

    def assertReplaysToTheRecord(self, path, name):
        """zidolom-sim ends the record game on its closing comment, with the records
        file's Normalno score and name in its own record table."""
        with open(path, "rb") as script:
            answers, status, errors = simulate(sim_path(), script.read() + b"settings\n")
        self.assertEqual(status, 0, errors)
        self.assertEqual(answers[-2], closing_comment(path))
        table = json.loads(answers[-1])
        stored = self.stored()
        self.assertEqual(stored["Igra%U010D1"], name)
        self.assertIn(f'"1":"{stored["1"]}"', answers[-1], table)
        self.assertIn(f'"Igrač1":"{name}"', answers[-1], table)
        self.assertRegex(answers[-2], f'"lngScore":{stored["1"]},')

    def replay_in_the_window(self, *args):
        with self.window("--replay", *args, "--answers", caption=REPLAY_CAPTION) as game:
            poll(lambda: True if game.window_name(game.window_id) == REPLAY_ENDED else None,
                 REPLAY_TIMEOUT_S, interval=0.2, what="the replay to end")
            game.press("alt+F4")
            self.assertEqual(game.exit_status(timeout=15), 0, game.output())
            return game.answers()

    def test_the_last_game_and_the_record_game(self):
        self.assertEqual(self.play("Ana"), "")
        self.assertIn(NORMALNO, os.listdir(self.games))
        [run] = [name for name in os.listdir(self.games) if not name.startswith("record-")]
        run_path = os.path.join(self.games, run)
        record_path = os.path.join(self.games, NORMALNO)
        score = self.stored()["1"]

        listed = self.command("--games").stdout.decode().splitlines()
        self.assertRegex(listed[1], rf"^run\t[0-9: -]+\tNormalno\t{score}\t0\t\d+:\d\d\t"
                         + re.escape(run_path) + "$")
        self.assertRegex(listed[3], rf"^record\t[0-9: -]+\tNormalno\t{score}\t0\t\d+:\d\d\t"
                         + re.escape(record_path) + "$")
        answers, status, errors = simulate(sim_path(), read_bytes(run_path))
        self.assertEqual((status, answers[-1]), (0, closing_comment(run_path)), errors)
        self.assertReplaysToTheRecord(record_path, "Ana")

        # A game that sets no record leaves the record game alone; one in which no ball
        # was served is not kept once closed.
        record_game = read_bytes(record_path)
        self.assertEqual(self.play(), "")
        self.assertEqual(read_bytes(record_path), record_game)
        self.assertEqual(sorted(os.listdir(self.games)), sorted([run, NORMALNO]))
        self.assertEqual(self.replay_in_the_window("record:Normalno"),
                         [closing_comment(record_path)])

        # A record edited by hand: the record game no longer belongs to it.
        lay_records(self.config, f"[{GROUP}]\n1=1\nIgra%U010D1=Ana\n")
        missing = self.command("--replay", "record:Normalno")
        self.assertEqual(missing.returncode, 2, missing.stderr)
        self.assertEqual(missing.stderr.decode(), "zidolom: the Normalno record game is missing: "
                         "the records file holds another record than the kept game set\n")

        # A new record replaces the record game.
        self.assertEqual(self.play("Ivo"), "")
        self.assertNotEqual(read_bytes(record_path), record_game)
        self.assertReplaysToTheRecord(record_path, "Ivo")
        listed = self.command("--games").stdout.decode().splitlines()
        self.assertEqual(len(listed), 6, listed)
        self.assertRegex(listed[4], rf"^record\t[0-9: -]+\tNormalno\t{self.stored()['1']}\t0\t")

    def test_a_data_folder_that_is_a_file(self):
        os.makedirs(self.config)
        lay_records(self.config)
        records = read_bytes(os.path.join(self.config, SETTINGS_FILE))
        in_the_way = os.path.join(self.folder, "data-file")
        with open(in_the_way, "w", encoding="utf-8"):
            pass
        errors = self.play(data=in_the_way)
        self.assertEqual(errors.count("\n"), 1, errors)
        self.assertTrue(errors.startswith(f"zidolom: this game is not kept in {in_the_way}/"),
                        errors)
        self.assertEqual(read_bytes(os.path.join(self.config, SETTINGS_FILE)), records)


if __name__ == "__main__":
    e2e_case.main()
