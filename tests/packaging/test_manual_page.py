"""The manual page, the table of options in docs/playing.md and `zidolom --help` name the same
options, each with the same value: an option added to one and not the others fails here."""

import os
import re
import subprocess
import sys
import unittest

BINARY, PAGE = None, None
OPTIONS_TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "docs",
                             "playing.md")


def option_entries(option_line):
    """{option: value name or None} of one option line, e.g. "-h, --help" or "--record file"."""
    entries, last = {}, None
    for token in re.split(r"[\s,]+", option_line.strip()):
        if token.startswith("-"):
            entries[token] = None
            last = token
        elif token and last is not None:
            entries[last] = token.strip("<>")
    return entries


def help_options():
    """Options listed by --help: the lines indented by two spaces that start with a dash."""
    shown = subprocess.run([BINARY, "--help"], capture_output=True, text=True, check=True,
                           env=dict(os.environ, QT_QPA_PLATFORM="offscreen")).stdout
    options = {}
    for line in shown.splitlines():
        if re.match(r"^  -", line):
            options.update(option_entries(re.split(r"\s{2,}", line.strip())[0]))
    return options


def page_sections():
    """The manual page's sections by name, each its list of source lines."""
    with open(PAGE, encoding="utf-8") as page:
        lines = page.read().splitlines()
    sections, name = {}, None
    for line in lines:
        if line.startswith(".SH "):
            name = line[4:].strip().strip('"')
            sections[name] = []
        elif name is not None:
            sections[name].append(line)
    return sections


def plain(roff_line):
    """A roff line without its font macro, quotes and escapes: `.BI \\-\\-record " file"`."""
    text = re.sub(r"^\.[A-Z]+\s*", "", roff_line).replace("\\-", "-").replace('"', " ")
    return re.sub(r"\\f[BIRP]", "", text)


def page_options():
    """Options of the OPTIONS section: the line after each .TP."""
    lines = page_sections()["OPTIONS"]
    options = {}
    for before, line in zip(lines, lines[1:]):
        if before == ".TP":
            options.update(option_entries(plain(line)))
    return options


def table_options():
    """Options of the table of options in docs/playing.md: the first cell of each row under "| Option |"."""
    with open(OPTIONS_TABLE, encoding="utf-8") as table:
        lines = table.read().splitlines()
    start = lines.index("| Option | What it does |")
    options = {}
    for row in lines[start + 2:]:
        if not row.startswith("|"):
            break
        options.update(option_entries(row.split("|")[1].replace("`", "")))
    return options


class ManualPageTest(unittest.TestCase):

    def test_options_match_the_help(self):
        shown = help_options()
        self.assertIn("--help", shown, "no options read from --help")
        self.assertEqual(page_options(), shown)

    def test_the_options_table_matches_the_help(self):
        self.assertEqual(table_options(), help_options())

    def test_synopsis_names_every_option(self):
        synopsis = " ".join(plain(line) for line in page_sections()["SYNOPSIS"])
        named = set(re.findall(r"(?<![\w-])--?[a-z][a-z-]*", synopsis))
        self.assertEqual(named, set(help_options()))

    def test_page_has_the_sections_of_a_game_manual(self):
        self.assertTrue({"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "KEYS", "FILES",
                         "EXIT STATUS"} <= set(page_sections()))
        self.assertIn("MALVINOR VORLO Zidolom.conf", "\n".join(page_sections()["FILES"]))


if __name__ == "__main__":
    BINARY, PAGE = sys.argv[1:3]
    unittest.main(argv=sys.argv[:1], verbosity=2)
