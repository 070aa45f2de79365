"""The game's command line: help, version, and every mistake told with exit status 2
before any window opens; a recording that cannot be written leaves the game playing;
hostile files and file names are told clearly, and one game at a time records into a file."""

import json
import os
import pty
import re
import resource
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import unittest

from zidolom_testing.game_process import quiet_environment
from zidolom_testing.polling import poll
from zidolom_testing.version import VERSION

_binary = None
_sim = None
MISTAKE = 2
# A replay that gets past the command line answers its script's state on standard output
# when asked to, with ANSWERS.
STATE_SCRIPT = b"load\nstate\n"
ANSWERS = "--answers"
HEADING = f"# Zidolom {VERSION} game".encode()
# Runs what follows as the user nobody, to meet a folder or file closed to it; needs root.
AS_NOBODY = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"]
# A game kept as the game keeps one, to its first serve (only a serve writes a rand line).
KEPT_HEADING = HEADING + (b", kept by zidolom. Replay it with zidolom-sim < FILE or "
                          b"zidolom --replay FILE.\n")
SERVED = b"load\nrand 0.7 0.2\nkey down 13\ntick ball 20\n"
RECORD_FACTS = (b'# record game {"level":1,"name":"Ana","played":9,"score":"40",'
                b'"started":"2026-12-13 21:05:09"}\n')
LISTING_HEADING = b"game\tdate\tlevel\tscore\tballs\tplayed\tfile\n"


def play_then_end(env, args=(), user=()):
    """Lets the game play two seconds, then ends it by SIGTERM as its close box would;
    whether it was still playing, and what it wrote on standard error."""
    with tempfile.TemporaryFile() as errors:
        game = subprocess.Popen([*user, _binary, *args], env=env, stdout=subprocess.DEVNULL,
                                stderr=errors)
        time.sleep(2)
        still_playing = game.poll() is None
        game.terminate()
        game.wait(timeout=10)
        errors.seek(0)
        return still_playing, errors.read().decode()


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
            for text in ["--record <file>", "--replay <file>", "--overwrite", "--version",
                         "--games", "--no-keep", "--export <file>", "--scale <n>",
                         "--from <time>", "--to <time>"]:
                self.assertIn(text, done.stdout.decode())
            # Only tests ask the window for answers: a player asks zidolom-sim.
            self.assertNotIn(ANSWERS, done.stdout.decode())
            self.assertEqual(done.stderr, b"")
        for option in ["--version", "-v"]:
            done = self.run_game(option)
            self.assertEqual((done.returncode, done.stdout, done.stderr),
                             (0, f"zidolom {VERSION}\n".encode(), b""))

    def test_a_bad_option_is_named(self):
        cases = [
            (["--bogus"], "Unknown option 'bogus'"),
            (["--games", "--replay", "b.sim"], "--games lists the games and plays none"),
            (["--games", "--no-keep"], "--games lists the games and plays none"),
            (["--no-keep", "--games"], "--games lists the games and plays none"),
            (["--games", "--overwrite"], "--games lists the games and plays none"),
            ([ANSWERS], "--answers goes with --replay"),
            (["--record", "a.sim", ANSWERS], "--answers goes with --replay"),
            (["--no-keep", "--record", "a.sim"], "--no-keep goes without --record and --replay"),
            (["--replay", "record:Srednje"],
             "--replay record: takes Lako, Normalno, Teško, 0, 1 or 2, not 'Srednje'"),
            (["--record"], "Missing value after '--record'"),
            (["--replay"], "Missing value after '--replay'"),
            (["game.sim"], "unexpected argument 'game.sim'"),
            (["--record", "a.sim", "--replay", "b.sim"], "cannot be used together"),
            (["--overwrite"], "--overwrite goes with --record or --export"),
            (["--export", "a.mp4"], "--export goes with --replay"),
            (["--record", "a.sim", "--export", "a.mp4"], "--export goes with --replay"),
            (["--from", "5"], "--from goes with --replay"),
            (["--replay", "b.sim", "--scale", "2"], "--scale goes with --export"),
            (["--replay", "b.sim", "--to", "5"], "--to goes with --export"),
            (["--replay", "b.sim", "--export", "a.mp4", ANSWERS],
             "--answers goes with a replay in the window, not with --export"),
            (["--games", "--export", "a.mp4"], "--games lists the games and plays none"),
            # One value of an option given twice would go unheard.
            (["--replay", "a.sim", "--replay", "b.sim"], "--replay is given twice"),
            (["--record", "a.sim", "--record=b.sim"], "--record is given twice"),
            (["--replay", "b.sim", "--export", "a.mp4", "--export", "c.mp4"],
             "--export is given twice"),
            (["--replay", "b.sim", "--from", "1", "--from", "2"], "--from is given twice"),
            (["--replay", "b.sim", "--export", "a.mp4", "--scale", "2", "--scale", "3"],
             "--scale is given twice"),
            (["--record", "a.sim", "--overwrite", "--overwrite"], "--overwrite is given twice"),
            (["--no-keep", "--no-keep"], "--no-keep is given twice"),
        ]
        for args, message in cases:
            with self.subTest(args=args):
                done = self.run_game(*args)
                self.assertMistake(done, message)
                self.assertIn("Try 'zidolom --help'", done.stderr.decode())

    def test_names_and_options_are_told_escaped(self):
        cases = [
            (["--replay", "x\x1b[31m"], "zidolom: x\\x1b[31m: cannot be read"),
            (["--bogus\x1b]0;owned\x07"], "Unknown option 'bogus\\x1b]0;owned\\x07'"),
            (["game\x1b[2J.sim"], "unexpected argument 'game\\x1b[2J.sim'"),
            (["--replay", "record:\x1b[31m"], "not '\\x1b[31m'"),
        ]
        for args, message in cases:
            with self.subTest(args=args):
                done = self.run_game(*args)
                self.assertMistake(done, message)
                self.assertNotIn(b"\x1b", done.stderr)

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
        done = subprocess.run([*AS_NOBODY, _binary, "--replay", locked], env=self.env,
                              capture_output=True, timeout=30)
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
            # What the replay would meet only as it played is met before the window too.
            ("load\npiece abc\nkey down 13\n", "line 3: 'piece' must come before a store"),
            ("load\n" + ("piece " + "a" * 65000 + "\n") * 17,
             "line 18: a text longer than 1048576 bytes"),
            ("load\n" + "rand 0.5\n" * 1025, "line 1026: more than 1024 draws waiting"),
        ]
        for text, message in cases:
            with self.subTest(text=text):
                path = self.script("bad.sim", text)
                self.assertMistake(self.run_game("--replay", path),
                                   f"zidolom: {path}: {message}")

    def test_a_file_that_holds_no_game_is_told_so(self):
        cases = [
            (b"vm-host\n", "not a Zidolom recording (line 1 is no line of a game)"),
            (b"\x7fELF\x02\x01\x01\x00" + bytes(range(256)) * 4,
             "not a Zidolom recording (line 1 is no line of a game)"),
            (b"# heading\n\nrandom words\n", "not a Zidolom recording (line 3 is no line"),
            (b"\x00" * 70000, "not a Zidolom recording (line 1 is no line of a game)"),
            (b"", "holds no game"),
            (HEADING + b"\n# nothing more\n", "holds no game"),
            (b"store 0 12\nsettings\n", "holds no game"),
        ]
        for data, message in cases:
            with self.subTest(data=data[:20]):
                path = os.path.join(self.folder, "no-game.sim")
                with open(path, "wb") as script:
                    script.write(data)
                done = self.run_game("--replay", path)
                self.assertMistake(done, f"zidolom: {path}: {message}")
                self.assertEqual(done.stderr.decode().count("\n"), 1, done.stderr)

    def test_checking_a_big_recording_is_told_on_a_terminal(self):
        path = self.script("big.sim", "load\n" + "tick paddle 1\n" * 2_600_000 + "jump\n")
        fault = f"zidolom: {path}: line 2600002: unknown command 'jump'\n"
        done = self.run_game("--replay", path)
        self.assertEqual(done.returncode, MISTAKE)
        # A pipe is told only the fault.
        self.assertEqual(done.stderr.decode(), fault)
        terminal, side = pty.openpty()
        game = subprocess.Popen([_binary, "--replay", path], env=self.env, stderr=side)
        os.close(side)
        shown = b""
        while piece := self.read_terminal(terminal):
            shown += piece
        os.close(terminal)
        self.assertEqual(game.wait(timeout=30), MISTAKE)
        self.assertEqual(shown.decode(), f"zidolom: checking {path} (36 MB) before it plays\r\n"
                         + fault.replace("\n", "\r\n"))

    @staticmethod
    def read_terminal(terminal):
        try:
            return os.read(terminal, 4096)
        except OSError:
            return b""

    def test_a_window_without_a_display_is_told_in_one_line(self):
        env = {name: value for name, value in self.env.items()
               if name not in ("QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY")}
        game = self.script("game.sim", "load\ntick paddle 10\n")
        told = ("zidolom: a window needs a display, and none is at hand (DISPLAY or "
                "WAYLAND_DISPLAY); --replay with --export makes a film without one\n")
        cases = [
            ("a plain start", [], env),
            ("no keep", ["--no-keep"], env),
            ("a replay", ["--replay", game], env),
            ("a replay from a moment", ["--replay", game, "--from", "0.05"], env),
            ("a recording", ["--record", os.path.join(self.folder, "new.sim")], env),
            ("X11 asked for", ["--replay", game], dict(env, QT_QPA_PLATFORM="xcb")),
            ("Wayland asked for", ["--replay", game], dict(env, QT_QPA_PLATFORM="wayland")),
        ]
        for name, args, how in cases:
            with self.subTest(name):
                done = subprocess.run([_binary, *args], env=how, capture_output=True,
                                      timeout=30)
                self.assertEqual((done.returncode, done.stderr.decode()), (MISTAKE, told))
                self.assertEqual(done.stdout, b"")
        # Nothing was kept of a game that never played.
        self.assertFalse(os.path.exists(os.path.join(self.env["XDG_DATA_HOME"], "zidolom")))
        # A platform that needs no display is the player's choice: the window opens on it.
        answered = HeadlessGame(self, self.folder, ["--replay", self.script("state.sim",
                                                                            "load\nstate\n"),
                                                    ANSWERS])
        self.assertTrue(answered.first_answer().startswith(b"{"))

    def test_a_recording_never_writes_over_a_file_unless_told(self):
        older = self.script("older.sim", "an older game\n")
        self.assertMistake(self.run_game("--record", older),
                           f"{older} already holds something; add --overwrite")
        with open(older, encoding="utf-8") as kept:
            self.assertEqual(kept.read(), "an older game\n")


class HeadlessGame:
    """The game started with no screen (Qt's offscreen platform), its output kept in files."""

    def __init__(self, test, folder, args, stdin=None):
        env = quiet_environment(os.path.join(folder, "home"), "offscreen")
        self.answers = test.enterContext(tempfile.TemporaryFile())
        self.errors = test.enterContext(tempfile.TemporaryFile())
        self.process = subprocess.Popen([_binary, *args], env=env, stdin=stdin,
                                        stdout=self.answers, stderr=self.errors)
        test.addCleanup(self.end)

    def end(self):
        if self.process.poll() is None:
            self.process.terminate()
        self.process.wait(timeout=10)

    def _read(self, file):
        file.seek(0)
        return file.read()

    def wait_for(self, probe, what):
        """Waits until probe(answers, errors) gives something, while the game runs."""
        def seen():
            found = probe(self._read(self.answers), self._read(self.errors))
            if found is None and self.process.poll() is not None:
                raise AssertionError(f"the game ended with {self.process.returncode} before "
                                     f"{what}: {self._read(self.errors)!r}")
            return found
        return poll(seen, 30, interval=0.05, what=what)

    def first_answer(self):
        return self.wait_for(lambda answers, _: answers.split(b"\n")[0] if b"\n" in answers
                             else None, "the replay's first answer")

    def answer_text(self):
        return self._read(self.answers)

    def error_text(self):
        return self._read(self.errors)


def file_holding(path, start):
    """The bytes of the file at path once they begin with start and end a line, else None."""
    try:
        with open(path, "rb") as file:
            data = file.read()
    except FileNotFoundError:
        return None
    return data if data.startswith(start) and data.endswith(b"\n") else None


class HostileFilesTest(unittest.TestCase):
    """Files and names a careless or hostile player may hand the game."""

    def setUp(self):
        self.folder = self.enterContext(tempfile.TemporaryDirectory(prefix="zidolom-cli-"))
        self.env = quiet_environment(os.path.join(self.folder, "home"), "xcb")

    def path(self, name):
        return os.path.join(os.fsencode(self.folder), os.fsencode(name))

    def write(self, name, data):
        path = self.path(name)
        with open(path, "wb") as file:
            file.write(data)
        return path

    def refused(self, *args):
        done = subprocess.run([_binary, *args], env=self.env, capture_output=True, timeout=30)
        self.assertEqual(done.returncode, MISTAKE, done.stderr)
        self.assertEqual(done.stdout, b"")
        self.assertTrue(done.stderr.startswith(b"zidolom: "), done.stderr)
        return done.stderr

    def test_replay_files_the_game_can_play(self):
        cases = [
            ("a byte-order mark", "marked.sim", b"\xef\xbb\xbf" + STATE_SCRIPT),
            ("a name that is no UTF-8", b"\xff\xfe.sim", STATE_SCRIPT),
            ("Croatian letters in the name", "igrač.sim", STATE_SCRIPT),
        ]
        for name, file_name, data in cases:
            with self.subTest(name):
                game = HeadlessGame(self, self.folder,
                                    ["--replay", self.write(file_name, data), ANSWERS])
                self.assertTrue(game.first_answer().startswith(b"{"), game.error_text())
                self.assertEqual(game.error_text(), b"")

    def test_a_players_replay_prints_nothing(self):
        path = self.write("game.sim", STATE_SCRIPT)
        quiet = HeadlessGame(self, self.folder, ["--replay", path])
        told = HeadlessGame(self, self.folder, ["--replay", path, ANSWERS])
        self.assertTrue(told.first_answer().startswith(b"{"), told.error_text())
        # Started together on two lines of script: the quiet one has played them too.
        time.sleep(0.5)
        self.assertIsNone(quiet.process.poll(), quiet.error_text())
        quiet.end()
        self.assertEqual(quiet.answer_text(), b"")

    def test_a_replay_from_standard_input_fed_by_a_pipe(self):
        reading, writing = os.pipe()
        os.write(writing, STATE_SCRIPT)
        os.close(writing)
        with os.fdopen(reading, "rb") as stdin:
            game = HeadlessGame(self, self.folder, ["--replay", "/dev/stdin", ANSWERS],
                                stdin=stdin)
        self.assertTrue(game.first_answer().startswith(b"{"), game.error_text())

    def test_a_socket_is_no_replay(self):
        path = self.path("socket")
        listening = self.enterContext(socket.socket(socket.AF_UNIX, socket.SOCK_STREAM))
        listening.bind(path)
        self.assertEqual(self.refused("--replay", path),
                         b"zidolom: " + path + b": is a socket, not a script file\n")

    def test_a_replay_pipe_tells_it_waits_for_its_writer(self):
        pipe = self.path("pipe")
        os.mkfifo(pipe)
        game = HeadlessGame(self, self.folder, ["--replay", pipe, ANSWERS])
        told = b"zidolom: waiting for a game to be written into the pipe " + pipe + b"\n"
        game.wait_for(lambda _, errors: True if errors == told else None, "the wait told")
        # The game waits as the pipe's reader, so this opens at once.
        writer = os.open(pipe, os.O_WRONLY | os.O_NONBLOCK)
        os.write(writer, STATE_SCRIPT)
        os.close(writer)
        self.assertTrue(game.first_answer().startswith(b"{"), game.error_text())
        self.assertEqual(game.error_text(), told)

    def test_junk_in_a_replay_file_is_quoted_escaped(self):
        cases = [
            ("NULs", b"load\n\x00\x00\n", b"line 2: unknown command '\\x00\\x00'"),
            ("a program", b"load\n\x7fELF\x02\x01\x01\x00\x00\x00\n",
             b"line 2: unknown command '\\x7fELF\\x02\\x01\\x01\\x00\\x00\\x00'"),
            ("terminal escapes", b"load\nkey \x1b]0;owned\x07\x1b[2J 13\n",
             b"line 2: expected 'down' or 'up', got '\\x1b]0;owned\\x07\\x1b[2J'"),
            ("bytes that are no UTF-8", b"load\ntick ball \xff\xc0\x80\n",
             b"line 2: expected a whole number from 0 to 100000000, got '\\xff\\xc0\\x80'"),
            ("no line break for ever", b"load\n" + b"\x00" * 70000,
             b"line 2: longer than 65536 bytes"),
        ]
        for name, data, message in cases:
            with self.subTest(name):
                path = self.write("junk.sim", data)
                errors = self.refused("--replay", path)
                self.assertEqual(errors, b"zidolom: " + path + b": " + message + b"\n")

    def test_a_recording_takes_the_name_as_given(self):
        path = self.path(b"\xff\xfe.sim")
        game = HeadlessGame(self, self.folder, ["--record", path])
        game.wait_for(lambda *_: file_holding(path, HEADING), "the recording's first line")
        self.assertEqual([name for name in os.listdir(os.fsencode(self.folder))
                          if name.endswith(b".sim")], [b"\xff\xfe.sim"])
        game.end()
        self.assertIn(b"\\xff\\xfe.sim already holds something; add --overwrite",
                      self.refused("--record", path))

    def test_a_pipe_that_nothing_reads_or_a_socket_is_no_recording(self):
        pipe = self.path("pipe")
        os.mkfifo(pipe)
        listening = self.enterContext(socket.socket(socket.AF_UNIX, socket.SOCK_STREAM))
        listening.bind(self.path("socket"))
        cases = [
            (pipe, b" is a pipe that nothing reads; start its reader first"),
            (self.path("socket"), b" is a socket, not a file to record into"),
        ]
        for path, message in cases:
            with self.subTest(path):
                self.assertEqual(self.refused("--record", path), b"zidolom: " + path + message + b"\n")

    def test_a_pipe_with_a_reader_takes_the_recording(self):
        pipe = self.path("pipe")
        os.mkfifo(pipe)
        reader = os.open(pipe, os.O_RDONLY | os.O_NONBLOCK)
        self.addCleanup(os.close, reader)
        game = HeadlessGame(self, self.folder, ["--record", pipe])
        received = bytearray()

        def heading_and_load(*_):
            try:
                received.extend(os.read(reader, 65536))
            except BlockingIOError:
                pass
            return True if b"\nload\n" in received else None
        game.wait_for(heading_and_load, "the recording through the pipe")
        self.assertTrue(received.startswith(HEADING), received[:200])
        self.assertEqual(game.error_text(), b"")


class OneGamePerRecordingTest(unittest.TestCase):
    """A second game naming a file that a game records into is turned away."""

    def test_a_second_game_is_refused_and_the_first_recording_replays(self):
        folder = self.enterContext(tempfile.TemporaryDirectory(prefix="zidolom-cli-"))
        path = os.path.join(folder, "same.sim")
        first = HeadlessGame(self, folder, ["--record", path])
        first.wait_for(lambda *_: file_holding(path, HEADING), "the first game's first line")
        no_display = quiet_environment(os.path.join(folder, "second"), "xcb")
        for extra in ([], ["--overwrite"]):
            with self.subTest(extra=extra):
                second = subprocess.run([_binary, "--record", path, *extra], env=no_display,
                                        capture_output=True, timeout=30)
                self.assertEqual((second.returncode, second.stderr),
                                 (MISTAKE, f"zidolom: another game records into {path}\n".encode()))
        with open(path, "rb") as recording:
            before = recording.read()
        self.assertIsNone(first.process.poll(), first.error_text())
        first.end()
        with open(path, "rb") as recording:
            after = recording.read()
        self.assertTrue(after.startswith(before) and after.startswith(HEADING), after[:300])
        self.assertNotIn(b"\x00", after)
        replayed = subprocess.run([_sim], input=after, capture_output=True, timeout=60)
        self.assertEqual((replayed.returncode, replayed.stderr), (0, b""))


class KeptGamesTest(unittest.TestCase):
    """Games played without options are kept in the data folder, pruned to the last 20 while
    a game that still plays keeps its file, listed by --games and reached by --replay."""

    def setUp(self):
        self.folder = self.enterContext(tempfile.TemporaryDirectory(prefix="zidolom-kept-"))
        self.env = quiet_environment(os.path.join(self.folder, "home"), "xcb")
        self.games = os.path.join(self.env["XDG_DATA_HOME"], "zidolom", "games")

    def run_game(self, *args):
        return subprocess.run([_binary, *args], env=self.env, capture_output=True, timeout=30)

    def runs(self):
        return sorted(name for name in os.listdir(self.games) if not name.startswith("record-"))

    def start_kept_game(self):
        """A game without options, once its kept file holds its load line."""
        before = set(os.listdir(self.games)) if os.path.isdir(self.games) else set()
        game = HeadlessGame(self, self.folder, [])

        def kept(*_):
            for name in set(os.listdir(self.games)) - before if os.path.isdir(self.games) else ():
                data = file_holding(os.path.join(self.games, name), HEADING)
                if data is not None and b"\nload\n" in data:
                    return name
            return None
        return game, game.wait_for(kept, "the game's kept file")

    assertMistake = CommandLineTest.assertMistake

    def fake_run(self, name, text="load\n"):
        os.makedirs(self.games, exist_ok=True)
        with open(os.path.join(self.games, name), "wb") as run:
            run.write(text if isinstance(text, bytes) else text.encode())
        return os.path.join(self.games, name)

    def served_run(self, name):
        """A run as the game keeps one in which a ball was served, closed on its state as
        zidolom-sim replays it; gives that state."""
        done = subprocess.run([_sim], input=SERVED + b"state\n", capture_output=True, timeout=30)
        state = done.stdout.splitlines()[-1]
        self.fake_run(name, KEPT_HEADING + SERVED + b"state\n# " + state + b"\n")
        return json.loads(state)

    def record_game(self, body, config):
        """The Normalno record game of Ana's as the game keeps one: the run's lines, closed on
        their state as zidolom-sim replays them, and the records file holding the score they
        reach; gives its path."""
        state = subprocess.run([_sim], input=body + b"state\n", capture_output=True,
                               timeout=30).stdout.splitlines()[-1]
        score = json.loads(state)["lngScore"]
        os.makedirs(config, exist_ok=True)
        with open(os.path.join(config, "MALVINOR VORLO Zidolom.conf"), "w",
                  encoding="utf-8") as records:
            records.write(f"[VORLO%20Zidolom]\n1={score}\nIgra%U010D1=Ana\n")
        facts = RECORD_FACTS.replace(b'"score":"40"', b'"score":"%d"' % score)
        return self.fake_run("record-1.sim", KEPT_HEADING + facts + body + b"state\n# "
                             + state + b"\n")

    def test_a_record_game_changed_by_hand_is_no_longer_the_record(self):
        record = self.record_game(b"load\nmenu level 1\n" + SERVED[5:] + b"tick ball 400\n",
                                  self.env["XDG_CONFIG_HOME"])
        listed = self.run_game("--games").stdout.decode().splitlines()
        self.assertRegex(listed[2], r"^record\t2026-12-13 21:05:09\tNormalno\t\d+\t4\t0:00\t")
        with open(record, "rb") as kept:
            original = kept.read()
        changed = {
            "draws": original.replace(b"rand 0.7 0.2", b"rand 0.999 0.999"),
            "level": original.replace(b"menu level 1", b"menu level 2"),
        }
        for name, text in changed.items():
            with self.subTest(name):
                with open(record, "wb") as kept:
                    kept.write(text)
                listed = self.run_game("--games").stdout.decode().splitlines()
                self.assertRegex(listed[2], r"^record\t-\tNormalno\t-\t-\t-\tchanged: it no "
                                 r"longer replays to its record: line 10: the game no longer plays "
                                 r"as recorded: '\w+' differs from the state written here$")
                self.assertMistake(self.run_game("--replay", "record:Normalno"),
                                   "zidolom: the Normalno record game is changed: it no longer "
                                   "replays to its record: line 10:")

    def test_a_record_game_that_does_not_end_on_its_state_is_changed(self):
        record = self.record_game(b"load\nmenu level 1\n" + SERVED[5:] + b"tick ball 400\n",
                                  self.env["XDG_CONFIG_HOME"])
        with open(record, "rb") as kept:
            original = kept.read()
        ending = original.rindex(b"state\n# ")
        other_draws = original.replace(b"rand 0.7 0.2", b"rand 0.999 0.999")
        other_ending = other_draws.rindex(b"state\n# ")
        changed = {
            "other draws, a closing comment that is no JSON":
                other_draws[:other_ending] + b"state\n# not json\n",
            "other draws, no closing state": other_draws[:other_ending],
            "a closing comment that is no JSON": original[:ending] + b"state\n# not json\n",
            "a closing comment cut short": original[:-40] + b"\n",
            "a line after the closing state": original + b"tick ball 1\n",
        }
        for name, text in changed.items():
            with self.subTest(name):
                with open(record, "wb") as kept:
                    kept.write(text)
                listed = self.run_game("--games").stdout.decode().splitlines()
                self.assertEqual(listed[2], "record\t-\tNormalno\t-\t-\t-\tchanged: it does not "
                                 "end on the state it was kept with")
                self.assertMistake(self.run_game("--replay", "record:Normalno"),
                                   "zidolom: the Normalno record game is changed: it does not end "
                                   "on the state it was kept with\n")
        # Ending on its own state, but not the record's: the score is not the record's.
        with open(os.path.join(self.env["XDG_CONFIG_HOME"], "MALVINOR VORLO Zidolom.conf"), "w",
                  encoding="utf-8") as records:
            records.write("[VORLO%20Zidolom]\n1=30\nIgra%U010D1=Ana\n")
        with open(record, "wb") as kept:
            kept.write(original.replace(b'"score":"1"', b'"score":"30"'))
        listed = self.run_game("--games").stdout.decode().splitlines()
        self.assertEqual(listed[2], "record\t-\tNormalno\t-\t-\t-\tchanged: it replays to 1 "
                         "points on Normalno, not to its record")

    def test_a_run_is_listed_as_its_replay_reaches_it(self):
        path = os.path.join(self.games, "2026-12-16_10-00-00_01.sim")
        state = self.served_run(os.path.basename(path))
        with open(path, "rb") as run:
            original = run.read()
        ending = original.rindex(b"# {")
        comment = original[ending:]
        score = b'"lngScore":%d' % state["lngScore"]
        line = original.count(b"\n")
        edits = [
            ("a score written otherwise", comment.replace(score, b'"lngScore":99999'),
             rf" \(changed: it no longer replays to its state: line {line}: the game no longer "
             r"plays as recorded: 'lngScore' differs from the state written here\)"),
            ("a score given twice", comment.replace(score, score + b',"lngScore":99999'),
             rf" \(changed: it no longer replays to its state: line {line}: .*'lngScore' differs.*\)"),
            ("a closing comment cut short", b'# {"intLevel":1,"lngScore":99999,"intBalls":5,\n',
             r" \(changed: its closing comment is not the state it replays to\)"),
            ("a closing comment that is no JSON", b"# not json\n", ""),
            ("no closing comment", b"", ""),
            ("the same state spelled otherwise",
             comment.replace(score, b'"lngScore" : %d.0' % state["lngScore"])
                    .replace(b'"lblScore":"Normalno', b'"lblScore":"\\u004eormalno'), ""),
        ]
        for name, ending_text, mark in edits:
            with self.subTest(name):
                with open(path, "wb") as run:
                    run.write(original[:ending] + ending_text)
                listed = self.run_game("--games").stdout.decode().splitlines()
                self.assertRegex(listed[1], rf"^run\t2026-12-16 10:00:00\tNormalno\t"
                                 rf"{state['lngScore']}\t{state['intBalls']}\t0:00\t"
                                 + re.escape(path) + mark + "$")

    def test_a_listing_plays_each_file_through_once(self):
        path = os.path.join(self.games, "2026-12-16_10-00-00_01.sim")
        state = self.served_run(os.path.basename(path))
        cache_folder = os.path.join(self.env["XDG_CACHE_HOME"], "zidolom")
        cache = os.path.join(cache_folder, "checked-games.json")

        def listed_score():
            done = self.run_game("--games")
            self.assertEqual((done.returncode, done.stderr), (0, b""))
            return done.stdout.decode().splitlines()[1].split("\t")[3]

        self.assertEqual(listed_score(), str(state["lngScore"]))
        # Written beside itself and renamed in: nothing else is left there.
        self.assertEqual(os.listdir(cache_folder), ["checked-games.json"])
        with open(cache, encoding="utf-8") as kept:
            remembered = json.load(kept)
        self.assertEqual(len(remembered["games"]), 1)

        def cache_holding(score, game=None):
            entry = dict(remembered["games"][0], score=score)
            with open(cache, "w", encoding="utf-8") as kept:
                json.dump({"game": game or remembered["game"], "games": [entry]}, kept)

        # The file as it was played through is not played again: what the cache says is shown.
        cache_holding(777)
        self.assertEqual(listed_score(), "777")
        # Written again, though the same bytes, it is played through again.
        written = os.stat(path).st_mtime_ns
        os.utime(path, ns=(written, written + 1))
        self.assertEqual(listed_score(), str(state["lngScore"]))
        # A cache another build of the game wrote, or a damaged one, counts for nothing.
        cache_holding(777, game=["0.9", [0, 0, 0, 0]])
        self.assertEqual(listed_score(), str(state["lngScore"]))
        for damaged in (b"{not json", b"[]", b'{"game":1,"games":7}', b"\xff" * 100):
            with self.subTest(damaged=damaged):
                with open(cache, "wb") as kept:
                    kept.write(damaged)
                self.assertEqual(listed_score(), str(state["lngScore"]))
                with open(cache, encoding="utf-8") as kept:
                    self.assertEqual(json.load(kept)["games"][0]["score"], state["lngScore"])

    def test_a_game_is_kept_listed_and_replayed_as_the_last(self):
        self.assertEqual(self.run_game("--games").stdout,
                         b"game\tdate\tlevel\tscore\tballs\tplayed\tfile\n"
                         b"record\t-\tLako\t-\t-\t-\tno record yet\n"
                         b"record\t-\tNormalno\t-\t-\t-\tno record yet\n"
                         b"record\t-\tTe\xc5\xa1ko\t-\t-\t-\tno record yet\n")
        self.assertMistake(self.run_game("--replay", "last"), "--replay last: no finished game")
        game, name = self.start_kept_game()
        self.assertRegex(name, r"^\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d_01\.sim$")
        self.assertEqual(game.error_text(), b"")
        path = os.path.join(self.games, name)
        playing = self.run_game("--games").stdout.decode().splitlines()
        self.assertRegex(playing[1], r"^run\t\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\t-\t-\t-\tplaying\t"
                         + re.escape(path) + "$")
        # A game still written is no finished game to replay.
        self.assertMistake(self.run_game("--replay", "last"), "--replay last: no finished game")
        game.end()
        # Ended by SIGTERM as by its close box with no ball served: its run went with it.
        self.assertEqual(self.runs(), [])
        self.assertMistake(self.run_game("--replay", "last"), "--replay last: no finished game")
        # A run in which a ball was served is listed with the state it closed on.
        state = self.served_run(name)
        listed = self.run_game("--games").stdout.decode().splitlines()
        self.assertRegex(listed[1], rf"\tNormalno\t{state['lngScore']}\t{state['intBalls']}\t"
                         r"\d+:\d\d\t" + re.escape(path) + "$")
        replay = HeadlessGame(self, self.folder, ["--replay", "last", "--answers"])
        self.assertEqual(json.loads(replay.first_answer()), state)
        self.assertEqual(self.runs(), [name])

    def test_a_data_folder_that_cannot_be_written_leaves_the_game_playing(self):
        can_be_nobody = os.geteuid() == 0 and shutil.which("setpriv") is not None
        cases = [("a file in its place", [], "Not a directory")]
        if can_be_nobody:
            cases.append(("read-only", AS_NOBODY, "Permission denied"))
        os.chmod(self.folder, 0o755)
        os.chmod(self.env["XDG_CONFIG_HOME"], 0o777)
        for name, user, reason in cases:
            with self.subTest(name):
                data = os.path.join(self.folder, name)
                env = dict(self.env, QT_QPA_PLATFORM="offscreen", XDG_DATA_HOME=data)
                if user:
                    os.mkdir(data, 0o555)
                    # Qt wants the runtime folder its user's own.
                    env["XDG_RUNTIME_DIR"] = os.path.join(self.folder, "runtime-nobody")
                    os.mkdir(env["XDG_RUNTIME_DIR"], 0o700)
                    os.chown(env["XDG_RUNTIME_DIR"], 65534, 65534)
                else:
                    with open(data, "w", encoding="utf-8"):
                        pass
                still_playing, told = play_then_end(env, user=user)
                self.assertTrue(still_playing, told)
                # SIGTERM closes the game with its closing show, about which
                # the headless platform has its own words; the game says one line.
                said = [line for line in told.splitlines() if line.startswith("zidolom:")]
                self.assertEqual(len(said), 1, told)
                self.assertRegex(said[0], f"^zidolom: this game is not kept in {re.escape(data)}"
                                 f"/zidolom/games: .*{reason}.*; the game plays on$")
                self.assertEqual(os.listdir(self.env["XDG_CONFIG_HOME"]), [])
        if not can_be_nobody:
            self.skipTest("the read-only case runs the game as another user, which needs root")

    def test_old_runs_go_while_a_game_still_playing_keeps_its_file(self):
        first, first_name = self.start_kept_game()
        stamp = first_name[:-len("_01.sim")]
        # Twenty-one runs in which a ball was served, started after the first game in its
        # second, and a newer one killed before it served, which never counts.
        for number in range(2, 23):
            self.fake_run(f"{stamp}_{number:02}.sim", KEPT_HEADING + SERVED)
        self.fake_run(f"{stamp}_23.sim", KEPT_HEADING + b"load\nmenu high-score\n")
        for level in range(3):
            self.fake_run(f"record-{level}.sim")
        poll(lambda: True if time.strftime("%Y-%m-%d_%H-%M-%S") != stamp else None, 5,
             what="the next second")
        second, second_name = self.start_kept_game()
        runs = self.runs()
        self.assertEqual(len(runs), 23, runs)
        self.assertIn(first_name, runs)
        self.assertIn(f"{stamp}_23.sim", runs)
        self.assertNotIn(f"{stamp}_02.sim", runs)
        self.assertEqual(runs[-1], second_name)
        # Neither game served: each run goes as its game ends.
        first.end()
        second.end()
        self.assertEqual(len(self.runs()), 21)
        self.assertNotIn(first_name, self.runs())
        self.assertNotIn(second_name, self.runs())
        self.assertEqual(sorted(set(os.listdir(self.games)) - set(self.runs())),
                         ["record-0.sim", "record-1.sim", "record-2.sim"])

    def test_pipes_in_the_games_folder_hold_nothing_up(self):
        pipe = os.path.join(self.folder, "pipe")
        os.mkfifo(pipe)
        os.makedirs(self.games)
        os.mkfifo(os.path.join(self.games, "record-1.sim"))
        os.symlink(pipe, os.path.join(self.games, "2026-12-16_10-00-00_01.sim"))
        cases = [
            (["--games"], 0, "", LISTING_HEADING +
             b"record\t-\tLako\t-\t-\t-\tno record yet\n"
             b"record\t-\tNormalno\t-\t-\t-\tno record yet\n"
             b"record\t-\tTe\xc5\xa1ko\t-\t-\t-\tno record yet\n"),
            (["--replay", "record:Normalno"], MISTAKE,
             "zidolom: the Normalno record game is missing: no record game is kept\n", b""),
            (["--replay", "last"], MISTAKE, "zidolom: --replay last: no finished game is kept in "
             + self.games + "\n", b""),
        ]
        for args, status, told, listed in cases:
            with self.subTest(args=args):
                # Opening a pipe to read would wait for its writer for ever.
                done = subprocess.run([_binary, *args], env=self.env, capture_output=True,
                                      timeout=10)
                self.assertEqual((done.returncode, done.stderr.decode(), done.stdout),
                                 (status, told, listed))

    def test_a_long_run_is_listed_in_little_memory(self):
        # A run that begins with one line of 200 MB, which the listing once held whole, and
        # one whose closing comment is 300 kB, as an old long game's, of which it reads
        # only the start.
        state = self.served_run("2026-12-16_10-00-00_01.sim")
        long_line = os.path.join(self.games, "2026-12-16_10-00-00_01.sim")
        with open(long_line, "rb") as run:
            served = run.read()
        with open(long_line, "wb") as run:
            run.truncate(200 * 1024 * 1024)
            run.seek(0, os.SEEK_END)
            run.write(b"\n" + served)
        long_comment = self.fake_run("2026-12-16_10-00-00_02.sim", served[:-2] + b',"messages":["'
                                     + b"a" * 300_000 + b'"]}\n')

        def address_space_of_160_mb():
            # The game needs about 100 MB to list anything.
            resource.setrlimit(resource.RLIMIT_AS, (160 * 1024 * 1024,) * 2)
        done = subprocess.run([_binary, "--games"], env=self.env, capture_output=True,
                              timeout=60, preexec_fn=address_space_of_160_mb)
        self.assertEqual((done.returncode, done.stderr), (0, b""))
        listed = done.stdout.decode().splitlines()
        # Its closing comment names "messages" twice, which no state does.
        self.assertRegex(listed[1], rf"^run\t2026-12-16 10:00:00\tNormalno\t{state['lngScore']}\t"
                         rf"{state['intBalls']}\t0:00\t{re.escape(long_comment)} \(changed: it no "
                         r"longer replays to its state: line 7: .*'messages' differs.*\)$")
        # One that no replay reads, whatever its closing comment says.
        self.assertEqual(listed[2], f"run\t2026-12-16 10:00:00\t-\t-\t-\t0:00\t{long_line} "
                         "(changed: it no longer replays: line 1: longer than 65536 bytes)")

    def test_a_record_game_that_cannot_be_read_says_so(self):
        if os.geteuid() != 0 or shutil.which("setpriv") is None:
            self.skipTest("runs the game as another user, which needs root and setpriv")
        record = self.fake_run("record-1.sim", KEPT_HEADING + b'# record game {"level":1,'
                               b'"name":"Ana","played":9,"score":"40","started":"2026-12-13 '
                               b'21:05:09"}\nload\nstate\n# {"intLevel":1}\n')
        os.chmod(record, 0)
        for folder in (self.folder, os.path.dirname(self.env["XDG_DATA_HOME"])):
            os.chmod(folder, 0o755)
        cases = [
            (["--games"], 0, "", "record\t-\tNormalno\t-\t-\t-\t"
             "missing: cannot be read: Permission denied"),
            (["--replay", "record:1"], MISTAKE, "zidolom: the Normalno record game is missing: "
             "cannot be read: Permission denied\n", ""),
        ]
        for args, status, told, listed in cases:
            with self.subTest(args=args):
                done = subprocess.run([*AS_NOBODY, _binary, *args], env=self.env,
                                      capture_output=True, timeout=30)
                self.assertEqual((done.returncode, done.stderr.decode()), (status, told))
                self.assertIn(listed, done.stdout.decode())

    def test_xdg_folders_that_are_relative_or_no_utf8_are_ignored(self):
        home = os.path.join(self.folder, "home")
        self.games = os.path.join(home, ".local", "share", "zidolom", "games")
        run = "2026-12-16_10-00-00_01.sim"
        self.served_run(run)
        record = self.record_game(b"load\nmenu level 1\n", os.path.join(home, ".config"))
        elsewhere = os.fsencode(os.path.join(self.folder, "elsewhere"))
        cases = [
            ("relative", b"data", b"cfg", b"'data' is no absolute path", b"'cfg' is no absolute path"),
            ("no UTF-8", elsewhere + b"/d\xff", elsewhere + b"/c\xff",
             b"'" + elsewhere + b"/d\\xff' is not UTF-8", b"'" + elsewhere + b"/c\\xff' is not UTF-8"),
        ]
        for name, data, config_home, data_why, config_why in cases:
            with self.subTest(name):
                # Where the games would go from this folder, or mangled.
                os.makedirs(os.path.join(self.folder, "data", "zidolom", "games"), exist_ok=True)
                env = {os.fsencode(key): os.fsencode(value) for key, value in self.env.items()}
                env.update({b"HOME": os.fsencode(home), b"XDG_DATA_HOME": data,
                            b"XDG_CONFIG_HOME": config_home})
                done = subprocess.run([_binary, "--games"], env=env, cwd=self.folder,
                                      capture_output=True, timeout=30)
                self.assertEqual(done.stderr, b"zidolom: $XDG_CONFIG_HOME is ignored: " + config_why
                                 + b"\nzidolom: $XDG_DATA_HOME is ignored: " + data_why + b"\n")
                listed = done.stdout.decode().splitlines()
                self.assertEqual(len(listed), 5, listed)
                self.assertTrue(listed[1].endswith("\t" + os.path.join(self.games, run)), listed)
                self.assertEqual(listed[3], "record\t2026-12-13 21:05:09\tNormalno\t0\t5\t0:00\t"
                                 + record)

    def test_no_keep_replay_and_record_keep_nothing(self):
        recording = os.path.join(self.folder, "game.sim")
        for args in (["--no-keep"], ["--record", recording], ["--replay", recording]):
            with self.subTest(args=args):
                game = HeadlessGame(self, self.folder, args)
                time.sleep(1.5)
                self.assertIsNone(game.process.poll(), game.error_text())
                game.end()
        self.assertFalse(os.path.exists(self.games))

    def test_games_listed_for_a_person(self):
        """On a terminal the columns line up; a game's length is its recording's, whatever
        the file's times; a record whose game was not kept shows the record."""
        config = self.env["XDG_CONFIG_HOME"]
        os.makedirs(config, exist_ok=True)
        with open(os.path.join(config, "MALVINOR VORLO Zidolom.conf"), "w",
                  encoding="utf-8") as records:
            records.write("[VORLO%20Zidolom]\n2=1200\nIgra%U010D2=Ana\n")
        # Six seconds at Normalno's 10 ms a paddle tick, in a file last changed years later.
        body = SERVED + b"tick paddle 600\n"
        state = subprocess.run([_sim], input=body + b"state\n", capture_output=True,
                               timeout=30).stdout.splitlines()[-1]
        run = self.fake_run("2026-12-16_10-00-00_01.sim",
                            KEPT_HEADING + body + b"state\n# " + state + b"\n")
        os.utime(run, (2_000_000_000, 2_000_000_000))
        piped = self.run_game("--games").stdout.decode().splitlines()
        self.assertEqual(piped[1], f"run\t2026-12-16 10:00:00\tNormalno\t0\t5\t0:06\t{run}")
        self.assertEqual(piped[2:], [
            "record\t-\tLako\t-\t-\t-\tno record yet",
            "record\t-\tNormalno\t-\t-\t-\tno record yet",
            "record\t-\tTeško\t1200\t-\t-\tthe record of Ana: its game was not kept "
            "(no record game is kept)"])
        leader, follower = pty.openpty()
        with os.fdopen(leader, "rb") as terminal:
            done = subprocess.run([_binary, "--games"], env=self.env, stdout=follower,
                                  stderr=subprocess.PIPE, timeout=30)
            os.close(follower)
            shown = terminal.read1(65536).decode().replace("\r\n", "\n").splitlines()
        self.assertEqual((done.returncode, done.stderr), (0, b""))
        self.assertEqual([line.split("  ")[0] for line in shown],
                         ["game", "run", "record", "record", "record"])
        # Every column starts where its heading does, after a gap of two spaces or more.
        starts = [shown[0].index(word) for word in LISTING_HEADING.decode().split()]
        for line in shown[1:]:
            for start in starts[1:]:
                self.assertEqual((line[start - 2:start], line[start] != " "), ("  ", True), line)
        self.assertIn("Teško     1200 ", shown[-1])

    def test_an_unreadable_games_folder_is_told(self):
        if os.geteuid() != 0 or shutil.which("setpriv") is None:
            self.skipTest("runs the game as another user, which needs root and setpriv")
        self.fake_run("2026-12-16_10-00-00_01.sim")
        for folder in (self.folder, os.path.dirname(self.env["XDG_DATA_HOME"])):
            os.chmod(folder, 0o755)
        os.chmod(self.games, 0o700)
        done = subprocess.run([*AS_NOBODY, _binary, "--games"], env=self.env,
                              capture_output=True, timeout=30)
        self.assertEqual((done.returncode, done.stdout, done.stderr.decode()),
                         (1, b"", f"zidolom: the games folder {self.games} cannot be read\n"))

    def test_a_level_is_named_in_any_case_with_or_without_its_diacritics(self):
        os.makedirs(self.games)
        cases = [
            ("lako", "Lako"), ("LAKO", "Lako"), ("normalno", "Normalno"), ("NorMalNo", "Normalno"),
            ("tesko", "Teško"), ("TESKO", "Teško"), ("teško", "Teško"), ("TEŠKO", "Teško"),
            ("Tes\u030cko", "Teško"), ("2", "Teško"),
        ]
        for word, level in cases:
            with self.subTest(word):
                self.assertMistake(self.run_game("--replay", "record:" + word),
                                   f"zidolom: the {level} record game is missing")
        for word in ["Srednje", "", "lak", "teskoo", "tesko ", "3", "-1", "02", "Lako1"]:
            with self.subTest(word):
                self.assertMistake(self.run_game("--replay", "record:" + word),
                                   "--replay record: takes Lako, Normalno, Teško, 0, 1 or 2")

    def test_a_record_game_that_is_missing_is_told(self):
        cases = [
            ("record:Normalno", None, "the Normalno record game is missing: no record game is kept"),
            ("record:1", "# a heading\nload\n", "the Normalno record game is missing"),
            ("record:Teško", "# a heading\n# record game {\"level\":2,\"score\":\"40\","
             "\"name\":\"Ana\",\"started\":\"2026-12-13 21:05:09\",\"played\":9}\nload\n",
             "the Teško record game is missing: the records file holds another record"),
        ]
        os.makedirs(self.games)
        for word, text, message in cases:
            with self.subTest(word):
                if text is not None:
                    self.fake_run(f"record-{word[-1] if word[-1].isdigit() else 2}.sim", text)
                self.assertMistake(self.run_game("--replay", word), message)


class UnwritableRecordingTest(unittest.TestCase):
    """The game plays on (headless) when its recording cannot be written, saying so once."""

    def setUp(self):
        self.folder = self.enterContext(tempfile.TemporaryDirectory(prefix="zidolom-cli-"))
        os.chmod(self.folder, 0o755)

    def play_for_a_while(self, args, user=()):
        env = quiet_environment(self.folder, "offscreen")
        # Open to the other user some cases play as.
        os.chmod(env["XDG_CONFIG_HOME"], 0o777)
        return play_then_end(env, args, user)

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
        self.assertToldOnceAndPlayedOn(*self.play_for_a_while(["--record", path], AS_NOBODY),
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
        self.assertTrue(lines[0].startswith(HEADING.decode()), lines[:2])
        self.assertIn("load", lines)
        self.assertNotIn("an older game", lines)


def main():
    global _binary, _sim
    if len(sys.argv) != 3:
        sys.exit(f"usage: {sys.argv[0]} path/to/zidolom path/to/zidolom-sim")
    _binary, _sim = sys.argv[1:]
    unittest.main(argv=sys.argv[:1], verbosity=2)


if __name__ == "__main__":
    main()
