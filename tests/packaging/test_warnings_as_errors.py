"""A packager's build never stops on a warning: configured as Debian builds it
(Release, tests on, no options of ours), no compile command of the project's own
code turns warnings into errors, beyond the hardening flag Debian sets itself;
the test command's -DZIDOLOM_WERROR=ON turns them all into errors."""

import json
import os
import shutil
import subprocess
import sys
import unittest

SOURCE, BUILD = None, None
# Debian's hardening turns this one warning into an error in every package.
HARDENING = "-Werror=format-security"


def compile_commands(build, *options):
    """Each project source's compile command, for a tree configured afresh with options."""
    shutil.rmtree(build, ignore_errors=True)
    subprocess.run(["cmake", "-S", SOURCE, "-B", build, "-DCMAKE_BUILD_TYPE=Release",
                    "-DBUILD_TESTING=ON", "-DCMAKE_EXPORT_COMPILE_COMMANDS=ON", *options],
                   check=True, stdout=subprocess.DEVNULL)
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as listing:
        commands = json.load(listing)
    own = [c for c in commands if c["file"].startswith(SOURCE + os.sep)
           and "googletest" not in c["file"]]
    return {c["file"]: c["command"].split() for c in own}


def stops_on_warnings(flags):
    return any(f == "-Werror" or (f.startswith("-Werror=") and f != HARDENING) for f in flags)


class WarningsAsErrorsTest(unittest.TestCase):

    def test_only_the_test_command_stops_on_a_warning(self):
        for options, stops in (((), False), (("-DZIDOLOM_WERROR=ON",), True)):
            with self.subTest(options=options):
                commands = compile_commands(os.path.join(BUILD, "flags"), *options)
                self.assertGreater(len(commands), 50)
                warned = [f for f, flags in commands.items() if "-Wall" in flags]
                self.assertGreater(len(warned), 50)
                for source in warned:
                    self.assertEqual(stops_on_warnings(commands[source]), stops, source)


if __name__ == "__main__":
    SOURCE, BUILD = (os.path.realpath(p) for p in sys.argv[1:3])
    unittest.main(argv=sys.argv[:1], verbosity=2)
