"""Headers bring only what their includers need: a header that reaches the
JSON library drags it into every file that includes it, so only the headers
of files that read or write JSON may; and a header of a low layer, or one
that names a few values, reaches none of the heavy headers above it."""

import pathlib
import re
import sys
import unittest

SOURCE = pathlib.Path(__file__).resolve().parents[2]
QUOTED = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
ANGLED = re.compile(r'^\s*#\s*include\s*<([^>]+)>', re.MULTILINE)
JSON = "nlohmann/json.hpp"

# The headers that may reach the JSON library, and why.
JSON_HEADERS = {
    "script/json_line.h": "writes one JSON value as a line",
    "script/state_fields.h": "adds the record's fields to a JSON object",
    "app/checked_games.h": "holds the checked games' cache as JSON members",
}

# A header, what it must not reach, and why.
KEPT_APART = [
    ("platform/game_clocks.h", "script/", "the clocks are the engine's, not the script's"),
    ("session/manual_clock.h", "script/", "a clock moved by hand knows no script"),
    ("session/stage.h", "session/script_runner.h", "what a game plays on, not who runs it"),
    ("session/headless_stage.h", "session/script_runner.h", "clocks and outputs only"),
    ("app/record_games.h", "session/game_session.h", "a record set, not a session"),
    ("session/script_runner.h", "script/state_json.h", "the state line is written in its .cpp"),
]


def reached(header, folder="src"):
    """The project's headers the header reaches, itself included, and the
    system headers they include."""
    seen, system, todo = set(), set(), [header]
    while todo:
        name = todo.pop()
        if name in seen or not (SOURCE / folder / name).exists():
            continue
        seen.add(name)
        text = (SOURCE / folder / name).read_text(encoding="utf-8")
        todo.extend(QUOTED.findall(text))
        system.update(ANGLED.findall(text))
    return seen, system


def headers():
    root = SOURCE / "src"
    return sorted(str(path.relative_to(root)) for path in root.rglob("*.h"))


class LightHeadersTest(unittest.TestCase):
    def test_only_the_headers_of_json_files_reach_the_json_library(self):
        reaching = {h for h in headers() if JSON in reached(h)[1]}
        self.assertEqual(reaching - set(JSON_HEADERS), set())

    def test_the_json_table_names_headers_that_reach_it(self):
        for header in JSON_HEADERS:
            with self.subTest(header=header):
                self.assertIn(JSON, reached(header)[1])

    def test_light_headers_reach_nothing_heavy(self):
        for header, heavy, why in KEPT_APART:
            with self.subTest(header=header, why=why):
                project, _ = reached(header)
                self.assertIn(header, project)
                self.assertEqual({h for h in project if h.startswith(heavy)}, set())


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
