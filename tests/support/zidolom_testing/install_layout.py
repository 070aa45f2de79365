"""What an install of the game holds, below its prefix."""

import os
import struct

ICON_SIZES = (16, 32, 48, 64, 128, 256)
GAME_DIR = "lib/zidolom"
# The cue sounds, and the settings that keep the sound output's delay short.
BESIDE_GAME = ("2.dat", "3.dat", "4.dat", "5.dat", "alsoft.conf")


def expected_files(app_id):
    """Every file and link of an install, relative to its prefix."""
    files = {"bin/zidolom", f"{GAME_DIR}/zidolom",
             f"share/applications/{app_id}.desktop", f"share/metainfo/{app_id}.metainfo.xml"}
    files |= {f"{GAME_DIR}/{name}" for name in BESIDE_GAME}
    files |= {f"share/icons/hicolor/{n}x{n}/apps/{app_id}.png" for n in ICON_SIZES}
    return files


def files_below(root):
    """Every file and link below root, relative to it."""
    found = set()
    for folder, _, names in os.walk(root):
        for name in names:
            found.add(os.path.relpath(os.path.join(folder, name), root))
    return found


def png_size(path):
    """(width, height) from a PNG's header."""
    with open(path, "rb") as picture:
        header = picture.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path} is no PNG")
    return struct.unpack(">II", header[16:24])


class LayoutChecks:
    """Checks shared by the install tree and the unpacked package (a unittest mixin)."""

    def assertLaidOut(self, prefix, app_id):
        self.assertEqual(files_below(prefix), expected_files(app_id))
        command = os.path.join(prefix, "bin", "zidolom")
        self.assertTrue(os.path.islink(command), "the command on the path is no link")
        self.assertEqual(os.readlink(command), f"../{GAME_DIR}/zidolom",
                         "the link must be relative, so the install can move")
        self.assertTrue(os.access(os.path.realpath(command), os.X_OK))
        for n in ICON_SIZES:
            with self.subTest(icon=n):
                icon = os.path.join(prefix, f"share/icons/hicolor/{n}x{n}/apps/{app_id}.png")
                self.assertEqual(png_size(icon), (n, n))
