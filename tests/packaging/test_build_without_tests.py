"""A packager's build: `cmake -DBUILD_TESTING=OFF` and `cmake --build` in a tree of its own
look for none of the testing tools (GoogleTest, Qt Test, Google Benchmark, Python), register
no test, and build the game, with its cue sounds and sound settings beside it, and
zidolom-sim; the game starts under Xvfb and ends through "Izlaz", and zidolom-sim plays.
The build is also one without X11's xcb development files (-DZIDOLOM_X11=OFF looks for
none): the game links no xcb library of its own and plays all the same."""

import json
import os
import subprocess
import sys
import unittest

from zidolom_testing.game_menu import choose
from zidolom_testing.game_window import CAPTION, GameWindow
from zidolom_testing.simulator import simulate
from zidolom_testing.x_display import XDisplay

SOURCE, BUILD, COMPILER = None, None, None
# The cache entries that looking for each of them leaves behind, found or not
# (FindPython3 keeps the interpreter it looked for as _Python3_EXECUTABLE).
TESTING_TOOL_ENTRIES = ("GTest_DIR", "Qt6Test_DIR", "benchmark_DIR", "_Python3_EXECUTABLE")
BESIDE_THE_GAME = ("2.dat", "3.dat", "4.dat", "5.dat", "alsoft.conf")
SHOW_ENDS_S = 20


def cache_entries(build):
    """The names in build's CMakeCache.txt, whose entries read NAME:TYPE=value."""
    with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8") as cache:
        return {line.split(":", 1)[0] for line in cache
                if ":" in line and not line.startswith(("#", "//"))}


class BuildWithoutTestsTest(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        # Each run configures afresh; what an earlier run compiled is reused.
        cache = os.path.join(BUILD, "CMakeCache.txt")
        if os.path.exists(cache):
            os.remove(cache)
        subprocess.run(["cmake", "-S", SOURCE, "-B", BUILD, "-DBUILD_TESTING=OFF",
                        "-DZIDOLOM_X11=OFF", f"-DCMAKE_CXX_COMPILER={COMPILER}"],
                       check=True, stdout=subprocess.DEVNULL)
        # At the lowest priority: the tests that run beside it play games in real time.
        subprocess.run(["nice", "-n", "19", "cmake", "--build", BUILD,
                        "-j", str(len(os.sched_getaffinity(0)))],
                       check=True, stdout=subprocess.DEVNULL)

    def test_configure_looked_for_no_testing_tool(self):
        entries = cache_entries(BUILD)
        self.assertIn("Qt6Widgets_DIR", entries)
        for entry in TESTING_TOOL_ENTRIES:
            self.assertNotIn(entry, entries)

    def test_no_test_is_registered(self):
        listed = subprocess.run(["ctest", "-N"], cwd=BUILD, capture_output=True, text=True,
                                check=True).stdout
        self.assertIn("Total Tests: 0", listed)

    def test_game_links_no_xcb_library(self):
        dynamic = subprocess.run(["readelf", "--dynamic", os.path.join(BUILD, "zidolom")],
                                 capture_output=True, text=True, check=True).stdout
        self.assertIn("(NEEDED)", dynamic)
        self.assertNotIn("libxcb", dynamic)

    def test_sounds_lie_beside_the_game(self):
        for name in BESIDE_THE_GAME:
            self.assertTrue(os.path.isfile(os.path.join(BUILD, name)), name)

    def test_simulator_plays(self):
        answers, status, errors = simulate(os.path.join(BUILD, "zidolom-sim"),
                                           b"load\nkey down 13\nstate\n")
        self.assertEqual((status, errors), (0, ""))
        self.assertTrue(json.loads(answers[-1])["BallTimer"]["running"], answers)

    def test_game_starts_and_ends_through_izlaz(self):
        with XDisplay(window_manager=True) as display, \
                GameWindow(os.path.join(BUILD, "zidolom"), display) as game:
            self.assertEqual(game.window_name(game.window_id), CAPTION)
            game.settled_shot()
            game.expect_end()
            choose(game, "Izlaz")
            self.assertEqual(game.exit_status(timeout=SHOW_ENDS_S), 0, game.output())


if __name__ == "__main__":
    SOURCE, BUILD, COMPILER = sys.argv[1:4]
    unittest.main(argv=sys.argv[:1], verbosity=2)
