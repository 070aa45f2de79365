"""What the player is told is spelled in one place: the program's name before
each line it tells on standard error, the game's name before the window's
captions, and the game's version, which the tests take from the project."""

import pathlib
import re
import unittest

SOURCE = pathlib.Path(__file__).resolve().parents[2]
VERSION = re.search(r"^project\(Zidolom VERSION (\S+)",
                    (SOURCE / "CMakeLists.txt").read_text(encoding="utf-8"),
                    re.MULTILINE).group(1)


def spelled(folders, pattern, suffixes):
    hits = []
    for folder in folders:
        for path in sorted((SOURCE / folder).rglob("*")):
            if path.suffix not in suffixes or not path.is_file():
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                # What a comment quotes is told nowhere.
                if re.search(pattern, line) and not line.lstrip().startswith(("//", "# ")):
                    hits.append(f"{path.relative_to(SOURCE)}:{number}")
    return hits


class ToldOnceTest(unittest.TestCase):
    def test_the_program_names_itself_in_one_place(self):
        self.assertEqual(spelled(["src", "tools"], r'"zidolom: ', {".cpp", ".h"}),
                         ["src/system/told_line.h:9"])

    def test_the_captions_name_the_game_in_one_place(self):
        self.assertEqual(spelled(["src"], r"VORLO Zidolom ", {".cpp", ".h", ".in"}),
                         ["src/ui/game_texts.h:14"])

    def test_the_tests_take_the_version_from_the_project(self):
        version = re.escape(VERSION)
        self.assertEqual(
            spelled(["tests"], rf"[Zz]idolom {version}\b|\({version}\)",
                    {".py", ".cpp", ".h"}), [])


if __name__ == "__main__":
    unittest.main()
