"""The game and zidolom-sim are built hardened, as Debian's hardening=+all builds are."""

import sys
import unittest

from zidolom_testing.hardening import missing_protections

BINARIES = ()


class HardenedBuildTest(unittest.TestCase):

    def test_every_binary_has_every_protection(self):
        for binary in BINARIES:
            with self.subTest(binary=binary):
                self.assertEqual(missing_protections(binary), {})


if __name__ == "__main__":
    BINARIES = tuple(sys.argv[1:])
    unittest.main(argv=sys.argv[:1], verbosity=2)
