"""What an install of the game holds, below its prefix, in either of its layouts."""

import configparser
import gzip
import os
import re
import struct
from dataclasses import dataclass

ICON_SIZES = (16, 32, 48, 64, 128, 256)
# The cue sounds, the settings that keep the sound output's delay short, and FFmpeg's
# module, which makes films.
BESIDE_GAME = ("2.dat", "3.dat", "4.dat", "5.dat", "alsoft.conf", "zidolom-media.so")
DOC_DIR = "share/doc/zidolom"
LICENSE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "LICENSE")


@dataclass(frozen=True)
class Layout:
    """Where the game and its command lie, and what its desktop entry runs."""
    game_dir: str
    command_dir: str
    desktop_exec: str


# `cmake --install`, and the Debian package as Debian's games policy asks.
PLAIN = Layout("lib/zidolom", "bin", "zidolom")
DEBIAN_GAMES = Layout("lib/games/zidolom", "games", "/usr/games/zidolom")


def expected_files(app_id, layout):
    """Every file and link of an install, relative to its prefix."""
    files = {f"{layout.command_dir}/zidolom", f"{layout.game_dir}/zidolom",
             f"share/applications/{app_id}.desktop", f"share/metainfo/{app_id}.metainfo.xml",
             "share/man/man6/zidolom.6.gz", f"{DOC_DIR}/copyright", f"{DOC_DIR}/changelog.gz"}
    files |= {f"{layout.game_dir}/{name}" for name in BESIDE_GAME}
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


def words(text):
    return re.sub(r"\s+", " ", text).strip()


def copyright_licence_text(path):
    """The licence text of a machine-readable copyright file's stand-alone License paragraph."""
    with open(path, encoding="utf-8") as notice:
        paragraphs = notice.read().split("\n\n")
    licence = next(p for p in paragraphs if p.startswith("License:"))
    body = [line[1:] for line in licence.splitlines()[1:]]
    return words("\n".join("" if line == "." else line for line in body))


class LayoutChecks:
    """Checks shared by the install tree and the unpacked package (a unittest mixin)."""

    def assertLaidOut(self, prefix, app_id, layout):
        self.assertEqual(files_below(prefix), expected_files(app_id, layout))
        command = os.path.join(prefix, layout.command_dir, "zidolom")
        self.assertTrue(os.path.islink(command), "the command on the path is no link")
        self.assertEqual(os.readlink(command), f"../{layout.game_dir}/zidolom",
                         "the link must be relative, so the install can move")
        self.assertTrue(os.access(os.path.realpath(command), os.X_OK))
        for n in ICON_SIZES:
            with self.subTest(icon=n):
                icon = os.path.join(prefix, f"share/icons/hicolor/{n}x{n}/apps/{app_id}.png")
                self.assertEqual(png_size(icon), (n, n))
        entry = configparser.ConfigParser(interpolation=None)
        entry.optionxform = str
        entry.read(os.path.join(prefix, f"share/applications/{app_id}.desktop"))
        self.assertEqual(entry["Desktop Entry"]["Exec"], layout.desktop_exec)
        self.assertDocumented(prefix)

    def assertDocumented(self, prefix):
        """The copyright carries the LICENSE's terms; the manual page and changelog are gzipped."""
        with open(LICENSE, encoding="utf-8") as licence:
            terms = words(licence.read().split("\n\n", 2)[2])
        self.assertEqual(copyright_licence_text(os.path.join(prefix, DOC_DIR, "copyright")), terms)
        for page in ("share/man/man6/zidolom.6.gz", f"{DOC_DIR}/changelog.gz"):
            with gzip.open(os.path.join(prefix, page), "rt", encoding="utf-8") as text:
                self.assertTrue(text.read().strip(), f"{page} is empty")
