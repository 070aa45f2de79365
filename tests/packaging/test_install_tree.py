"""`cmake --install` into a fresh prefix lays out the game and its sounds in lib/zidolom,
the command on the path in bin/, the desktop entry, the metainfo, the icons, the manual
page, the copyright and the changelog, and nothing else."""

import subprocess
import sys
import tempfile
import unittest

from zidolom_testing.install_layout import PLAIN, LayoutChecks

BUILD, APP_ID = None, None


class InstallTreeTest(LayoutChecks, unittest.TestCase):

    def test_install_lays_out_the_game(self):
        with tempfile.TemporaryDirectory(prefix="zidolom-install-") as prefix:
            subprocess.run(["cmake", "--install", BUILD, "--prefix", prefix], check=True,
                           stdout=subprocess.DEVNULL)
            self.assertLaidOut(prefix, APP_ID, PLAIN)


if __name__ == "__main__":
    BUILD, APP_ID = sys.argv[1:3]
    unittest.main(argv=sys.argv[:1], verbosity=2)
