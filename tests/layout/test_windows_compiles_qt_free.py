"""The Windows build (MinGW-w64, with the window off) compiles every file of
the game that needs no Qt, nor a library that build lacks (OpenAL Soft,
libsndfile, FFmpeg, xcb, ALSA): so a call to the system that only POSIX has
cannot creep into a Qt-free file unseen. Only the POSIX twins are left out, and
the browser's front-end (src/web), which emscripten alone builds, in a stage
of its own."""

import json
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE = pathlib.Path(__file__).resolve().parents[2]
QUOTED = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
ANGLED = re.compile(r'^\s*#\s*include\s*<([^>]+)>', re.MULTILINE)
NOT_ON_WINDOWS_BUILD = ("Q", "AL/", "sndfile", "libav", "libsw", "xcb/", "alsa/")


def headers_reached(path):
    """The system headers a file reaches through itself and the project's headers."""
    seen, system, todo = set(), set(), [path]
    while todo:
        name = todo.pop()
        if name in seen or not name.exists():
            continue
        seen.add(name)
        text = name.read_text(encoding="utf-8")
        for header in QUOTED.findall(text):
            if "/" not in header:
                todo.append(name.parent / header)
            else:
                todo.extend(SOURCE / top / header for top in ("src", "tools"))
        system.update(ANGLED.findall(text))
    return system


def windows_buildable():
    files = set()
    for top in ("src", "tools"):
        for path in (SOURCE / top).rglob("*.cpp"):
            if path.stem.endswith("_posix") or path.is_relative_to(SOURCE / "src" / "web"):
                continue
            if not any(h.startswith(NOT_ON_WINDOWS_BUILD) for h in headers_reached(path)):
                files.add(path.relative_to(SOURCE).as_posix())
    return files


def compiled_for_windows():
    with tempfile.TemporaryDirectory(prefix="zidolom-mingw-") as build:
        subprocess.run(["cmake", "-S", str(SOURCE), "-B", build,
                        f"-DCMAKE_TOOLCHAIN_FILE={SOURCE}/cmake/mingw-w64.cmake",
                        "-DZIDOLOM_GUI=OFF", "-DBUILD_TESTING=OFF",
                        "-DCMAKE_EXPORT_COMPILE_COMMANDS=ON"], check=True, capture_output=True)
        commands = json.loads((pathlib.Path(build) / "compile_commands.json").read_text())
    return {pathlib.Path(c["file"]).resolve().relative_to(SOURCE).as_posix() for c in commands}


# The test command installs it; a tree built without it skips this test.
@unittest.skipUnless(shutil.which("x86_64-w64-mingw32-g++-posix"), "no MinGW-w64 compiler")
class WindowsBuildTest(unittest.TestCase):
    def test_every_qt_free_file_is_compiled_for_windows(self):
        buildable = windows_buildable()
        self.assertIn("src/system/terminal_windows.cpp", buildable)
        self.assertIn("src/sound/cue_files.cpp", buildable)
        self.assertNotIn("src/sound/openal_output.cpp", buildable)
        self.assertEqual(sorted(buildable - compiled_for_windows()), [])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
