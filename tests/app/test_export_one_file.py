"""A film is made from the one recording file opened at its start: replacing the file by
another game, or deleting it, while the film is made changes nothing of the film, its
second pass (a GIF's) and its --from included."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from zidolom_testing.game_process import quiet_environment
from zidolom_testing.polling import poll

_binary = _recordings = None
# The film's ending and its options; a GIF plays the game twice.
FILMS = [(".gif", []), (".mp4", ["--from", "0:30", "--to", "0:40"])]


def replaced(game, other):
    os.replace(other, game)


def deleted(game, _other):
    os.remove(game)


class OneFileTest(unittest.TestCase):

    def setUp(self):
        self.folder = self.enterContext(tempfile.TemporaryDirectory(prefix="zidolom-one-file-"))
        self.env = quiet_environment(os.path.join(self.folder, "home"), "offscreen")

    def copy(self, name, to):
        path = os.path.join(self.folder, to)
        shutil.copyfile(os.path.join(_recordings, name + ".sim"), path)
        return path

    def export(self, game, film, options):
        return subprocess.Popen([_binary, "--replay", game, "--export", film, *options],
                                env=self.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)

    @staticmethod
    def has_open(process, path):
        fds = f"/proc/{process.pid}/fd"
        try:
            return any(os.readlink(os.path.join(fds, fd)) == path for fd in os.listdir(fds))
        except OSError:
            return False

    def test_the_film_is_of_the_file_opened(self):
        for ending, options in FILMS:
            expected = os.path.join(self.folder, "expected" + ending)
            made = self.export(self.copy("record_and_refused_save", "untouched.sim"), expected,
                               options)
            self.assertEqual(made.wait(timeout=300), 0, made.stderr.read())
            for change in (replaced, deleted):
                with self.subTest(ending=ending, change=change.__name__):
                    game = self.copy("record_and_refused_save", "game.sim")
                    other = self.copy("short_rally", "other.sim")
                    film = os.path.join(self.folder, change.__name__ + ending)
                    making = self.export(game, film, options)
                    poll(lambda: True if self.has_open(making, game) else None, timeout=30,
                         what="the game file opened")
                    change(game, other)
                    self.assertEqual(making.wait(timeout=300), 0, making.stderr.read())
                    with open(film, "rb") as got, open(expected, "rb") as want:
                        self.assertTrue(got.read() == want.read(), film)


def main():
    global _binary, _recordings
    if len(sys.argv) != 3:
        sys.exit(f"usage: {sys.argv[0]} path/to/zidolom tests/recordings")
    _binary, _recordings = sys.argv[1:]
    unittest.main(argv=sys.argv[:1], verbosity=2)


if __name__ == "__main__":
    main()
