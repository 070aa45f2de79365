"""The game's version where the product has it: the project's version in the
top CMakeLists.txt, which the build configures into ui/version.h."""

import pathlib
import re

_PROJECT = (pathlib.Path(__file__).resolve().parents[3] / "CMakeLists.txt").read_text(
    encoding="utf-8")
VERSION = re.search(r"^project\(Zidolom VERSION (\S+)", _PROJECT, re.MULTILINE).group(1)
# The window's caption, before whatever a replay adds to it.
CAPTION = f"VORLO Zidolom {VERSION}"
