"""The Debian package: its control fields and dependencies, what lintian says of it, its
file list (the game under /usr/games and /usr/lib/games/zidolom), its changelog, and the
game unpacked from it (dpkg-deb -x) starting under Xvfb with its window and first wall."""

import glob
import gzip
import os
import subprocess
import sys
import tempfile
import unittest

from zidolom_testing import e2e_case
from zidolom_testing.frame import BLACK, COLUMNS, FIRST_WALL_ROWS, brick_cell
from zidolom_testing.game_menu import choose
from zidolom_testing.game_window import CAPTION, GameWindow
from zidolom_testing.hardening import missing_protections
from zidolom_testing.install_layout import DEBIAN_GAMES, DOC_DIR, LayoutChecks, expected_files
from zidolom_testing.x_display import XDisplay

BUILD, APP_ID = None, None
# What the game and its film module link (from dpkg-shlibdeps) and so must be installed
# with it.
LINKED_PACKAGES = ("libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6",
                   "libopenal1", "libsndfile1", "libavformat59", "libavcodec59", "libavfilter8",
                   "libswscale6", "libswresample4")


def dependency_names(depends):
    """The package names of a Depends field, version constraints left out."""
    return {part.split("(")[0].strip() for part in depends.split(",")}


class DebPackageTest(LayoutChecks, unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="zidolom-deb-")
        subprocess.run(["cpack", "-G", "DEB", "--config",
                        os.path.join(BUILD, "CPackConfig.cmake"), "-B", cls.work],
                       check=True, stdout=subprocess.DEVNULL)
        packages = glob.glob(os.path.join(cls.work, "*.deb"))
        if len(packages) != 1:
            raise AssertionError(f"expected one package, found {packages}")
        cls.package = packages[0]

    @classmethod
    def tearDownClass(cls):
        subprocess.run(["rm", "-rf", cls.work], check=True)

    def field(self, name):
        return subprocess.run(["dpkg-deb", "-f", self.package, name], capture_output=True,
                              text=True, check=True).stdout.strip()

    def test_control_fields_and_dependencies(self):
        self.assertEqual(self.field("Package"), "zidolom")
        self.assertEqual(self.field("Section"), "games")
        self.assertRegex(self.field("Version"), r"^1\.1")
        self.assertEqual(self.field("Architecture"),
                         subprocess.run(["dpkg", "--print-architecture"], capture_output=True,
                                        text=True, check=True).stdout.strip())
        depends = dependency_names(self.field("Depends"))
        for package in LINKED_PACKAGES:
            self.assertIn(package, depends)
        # Qt's own Croatian texts are read at start, not linked.
        self.assertIn("qt6-translations-l10n", depends)
        # The cue files are read by libsndfile: nothing pulls in Qt's multimedia stack.
        self.assertEqual([name for name in depends if "multimedia" in name], [])

    def test_file_list(self):
        listing = subprocess.run(["dpkg-deb", "-c", self.package], capture_output=True,
                                 text=True, check=True).stdout.splitlines()
        # "-rwxr-xr-x root/root 1234 2026-12-13 12:00 ./usr/lib/games/zidolom/zidolom"
        entries = {line.split(None, 5)[5].split(" -> ")[0] for line in listing}
        files = {entry[len("./usr/"):] for entry in entries if not entry.endswith("/")}
        self.assertEqual(files, expected_files(APP_ID, DEBIAN_GAMES))

    def test_lintian_finds_no_error_or_warning(self):
        checked = subprocess.run(["lintian", "--no-tag-display-limit", self.package],
                                 capture_output=True, text=True, check=False)
        said = checked.stdout + checked.stderr
        faults = [line for line in checked.stdout.splitlines() if line[:2] in ("E:", "W:")]
        self.assertEqual(faults, [], said)
        self.assertEqual(checked.returncode, 0, said)

    def test_unpacked_game_lays_out_validates_and_starts(self):
        root = os.path.join(self.work, "root")
        subprocess.run(["dpkg-deb", "-x", self.package, root], check=True)
        usr = os.path.join(root, "usr")
        self.assertLaidOut(usr, APP_ID, DEBIAN_GAMES)
        subprocess.run(["appstreamcli", "validate-tree", "--no-net", root], check=True)
        # "zidolom (VERSION) unstable; urgency=medium": the latest entry is this version's.
        with gzip.open(os.path.join(usr, DOC_DIR, "changelog.gz"), "rt") as changelog:
            self.assertEqual(changelog.readline().split()[1], f"({self.field('Version')})")

        installed = os.path.join(usr, DEBIAN_GAMES.game_dir, "zidolom")
        self.assertEqual(missing_protections(installed), {})
        with XDisplay(window_manager=True) as display, \
                GameWindow(os.path.join(usr, DEBIAN_GAMES.command_dir, "zidolom"), display) as game:
            self.assertEqual(game.window_name(game.window_id), CAPTION)
            frame = game.settled_shot()
            e2e_case.keep_shot(self, game, "unpacked-game")
            for row in range(FIRST_WALL_ROWS):
                for column in range(COLUMNS):
                    self.assertNotEqual(set(brick_cell(frame, row, column)), {BLACK})
            game.expect_end()
            choose(game, "Izlaz")
            self.assertEqual(game.exit_status(timeout=20), 0, game.output())


if __name__ == "__main__":
    BUILD, APP_ID = sys.argv[1:3]
    unittest.main(argv=sys.argv[:1], verbosity=2)
