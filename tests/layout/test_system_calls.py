"""Every call to the operating system goes through src/system, which has a
POSIX and a Windows twin of each: no other file of the game includes a
system's own headers, so the game builds for both."""

import pathlib
import re
import unittest

SOURCE = pathlib.Path(__file__).resolve().parents[2]
ANGLED = re.compile(r'^\s*#\s*include\s*<([^>]+)>', re.MULTILINE)
SYSTEM_HEADERS = re.compile(
    r"^(sys/.*|unistd\.h|fcntl\.h|dirent\.h|signal\.h|csignal|termios\.h|poll\.h|"
    r"pthread\.h|spawn\.h|io\.h|direct\.h|windows\.h|winbase\.h|shlobj\.h)$",
    re.IGNORECASE)


def system_includes(folder):
    for path in sorted(folder.rglob("*")):
        if path.suffix not in {".cpp", ".h"}:
            continue
        text = path.read_text(encoding="utf-8")
        for match in ANGLED.finditer(text):
            if SYSTEM_HEADERS.match(match.group(1)):
                line = text.count("\n", 0, match.start()) + 1
                yield f"{path.relative_to(SOURCE)}:{line}: <{match.group(1)}>"


class SystemCallsTest(unittest.TestCase):
    def test_only_src_system_includes_the_systems_headers(self):
        found = [hit for folder in ("src", "tools")
                 for hit in system_includes(SOURCE / folder)
                 if not hit.startswith("src/system/")]
        self.assertEqual(found, [], "a system call outside src/system:\n" + "\n".join(found))

    def test_the_twins_are_where_the_rule_looks(self):
        self.assertTrue(any(system_includes(SOURCE / "src" / "system")))


if __name__ == "__main__":
    unittest.main()
