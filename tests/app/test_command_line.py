"""The game's command line: help, version, and every mistake told with exit status 2
before any window opens; a recording that cannot be written leaves the game playing."""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from zidolom_testing.game_process import quiet_environment

_binary = None
MISTAKE = 2


class CommandLineTest(unittest.TestCase):

    def setUp(self):
        self.folder = self.enterContext(tempfile.TemporaryDirectory(prefix="zidolom-cli-"))
        self.env = quiet_environment(os.path.join(self.folder, "home"), "xcb")

    def run_game(self, *args):
        """Runs the game with no display at all: reaching a window would fail loudly."""
        return subprocess.run([_binary, *args], env=self.env, capture_output=True, timeout=30)

    def script(self, name, text):
        path = os.path.join(self.folder, name)
        with open(path, "w", encoding="utf-8") as script:
            script.write(text)
        return path

    def assertMistake(self, done, message):
        errors = done.stderr.decode()
        self.assertEqual(done.returncode, MISTAKE, errors)
        self.assertIn(message, errors)
        self.assertTrue(errors.startswith("zidolom: "), errors)
        self.assertEqual(done.stdout, b"")

    def test_help_and_version_answer_without_a_display(self):
        for option in ["--help", "-h"]:
            done = self.run_game(option)
            self.assertEqual(done.returncode, 0, done.stderr)
            for text in ["--record <file>", "--replay <file>", "--overwrite", "--version"]:
                self.assertIn(text, done.stdout.decode())
            self.assertEqual(done.stderr, b"")
        for option in ["--version", "-v"]:
            done = self.run_game(option)
            self.assertEqual((done.returncode, done.stdout, done.stderr),
                             (0, b"zidolom 1.1\n", b""))

    def test_a_bad_option_is_named(self):
        cases = [
            (["--bogus"], "Unknown option 'bogus'"),
            (["--record"], "Missing value after '--record'"),
            (["--replay"], "Missing value after '--replay'"),
            (["game.sim"], "unexpected argument 'game.sim'"),
            (["--record", "a.sim", "--replay", "b.sim"], "cannot be used together"),
            (["--overwrite"], "--overwrite goes with --record"),
        ]
        for args, message in cases:
            with self.subTest(args=args):
                done = self.run_game(*args)
                self.assertMistake(done, message)
                self.assertIn("Try 'zidolom --help'", done.stderr.decode())

    def test_a_replay_file_that_cannot_be_read_is_named(self):
        missing = os.path.join(self.folder, "missing.sim")
        self.assertMistake(self.run_game("--replay", missing),
                           f"zidolom: {missing}: cannot be read: No such file or directory")
        self.assertMistake(self.run_game("--replay", self.folder),
                           f"zidolom: {self.folder}: is a directory")

    def test_an_unreadable_replay_file_is_named(self):
        if os.geteuid() != 0:
            self.skipTest("runs the game as another user, which needs root")
        if shutil.which("setpriv") is None:
            self.skipTest("setpriv is not installed")
        locked = self.script("locked.sim", "load\n")
        os.chmod(locked, 0o600)
        os.chmod(self.folder, 0o755)
        done = subprocess.run(["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups",
                               _binary, "--replay", locked], env=self.env, capture_output=True,
                              timeout=30)
        self.assertMistake(done, f"zidolom: {locked}: cannot be read: Permission denied")

    def test_a_malformed_script_is_refused_naming_its_file_and_line(self):
        cases = [
            ("load\n# a comment\ntick ball x\n", "line 3: expected a whole number"),
            ("load\njump\n", "line 2: unknown command 'jump'"),
            ("load\nkey down 13\nset intBalls 99\n", "line 3: 'set' cannot come from a game"),
            ("load\nbrick 3 hide\n", "line 2: 'brick' cannot come from a game"),
            ("load\nelement ball 1 1\n", "line 2: 'element' cannot come from a game"),
            ("load\nstamp 1 1\n", "line 2: 'stamp' cannot come from a game"),
            ("tick ball 3\n", "line 1: 'load' must come first"),
            ("load block=20x10\n", "line 1: the game replays only with its own pictures"),
        ]
        for text, message in cases:
            with self.subTest(text=text):
                path = self.script("bad.sim", text)
                self.assertMistake(self.run_game("--replay", path),
                                   f"zidolom: {path}: {message}")

    def test_a_recording_never_writes_over_a_file_unless_told(self):
        older = self.script("older.sim", "an older game\n")
        self.assertMistake(self.run_game("--record", older),
                           f"{older} already holds something; add --overwrite")
        with open(older, encoding="utf-8") as kept:
            self.assertEqual(kept.read(), "an older game\n")


class UnwritableRecordingTest(unittest.TestCase):
    """The game plays on (headless) when its recording cannot be written, saying so once."""

    def setUp(self):
        self.folder = self.enterContext(tempfile.TemporaryDirectory(prefix="zidolom-cli-"))
        os.chmod(self.folder, 0o755)

    def play_for_a_while(self, args, user=()):
        env = quiet_environment(self.folder, "offscreen")
        # Open to the other user some cases play as.
        os.chmod(env["XDG_CONFIG_HOME"], 0o777)
        errors = open(os.path.join(self.folder, "errors.txt"), "w+b")
        self.addCleanup(errors.close)
        game = subprocess.Popen([*user, _binary, *args], env=env, stdout=subprocess.DEVNULL,
                                stderr=errors)
        time.sleep(2)
        still_playing = game.poll() is None
        game.terminate()
        game.wait(timeout=10)
        errors.seek(0)
        return still_playing, errors.read().decode()

    def assertToldOnceAndPlayedOn(self, still_playing, errors, message):
        self.assertTrue(still_playing, errors)
        self.assertEqual(errors.count("zidolom: "), 1, errors)
        self.assertIn(message, errors)
        self.assertIn("the game plays on unrecorded", errors)

    def test_a_missing_folder(self):
        path = os.path.join(self.folder, "no such folder", "game.sim")
        self.assertToldOnceAndPlayedOn(*self.play_for_a_while(["--record", path]),
                                       f"cannot record to {path}: No such file or directory")

    def test_a_full_disk(self):
        if not os.path.exists("/dev/full"):
            self.skipTest("no /dev/full to fill")
        self.assertToldOnceAndPlayedOn(*self.play_for_a_while(["--record", "/dev/full"]),
                                       "the recording in /dev/full stops here: No space left")

    def test_a_folder_without_permission(self):
        if os.geteuid() != 0:
            self.skipTest("runs the game as another user, which needs root")
        if shutil.which("setpriv") is None:
            self.skipTest("setpriv is not installed")
        locked = os.path.join(self.folder, "locked")
        os.mkdir(locked, 0o755)
        path = os.path.join(locked, "game.sim")
        nobody = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"]
        self.assertToldOnceAndPlayedOn(*self.play_for_a_while(["--record", path], nobody),
                                       f"cannot record to {path}: Permission denied")
        self.assertFalse(os.path.exists(path))

    def test_overwrite_records_over_an_older_game(self):
        path = os.path.join(self.folder, "game.sim")
        with open(path, "w", encoding="utf-8") as older:
            older.write("an older game\n")
        still_playing, errors = self.play_for_a_while(["--record", path, "--overwrite"])
        self.assertTrue(still_playing, errors)
        with open(path, encoding="utf-8") as recording:
            lines = recording.read().splitlines()
        self.assertTrue(lines[0].startswith("# Zidolom 1.1 game"), lines[:2])
        self.assertIn("load", lines)
        self.assertNotIn("an older game", lines)


def main():
    global _binary
    if len(sys.argv) != 2:
        sys.exit(f"usage: {sys.argv[0]} path/to/zidolom")
    _binary = sys.argv[1]
    unittest.main(argv=sys.argv[:1], verbosity=2)


if __name__ == "__main__":
    main()
