"""The game and its tools never use what only tests use: no product target
links a test-support target (read from CMake's own dependency graph), and no
file under src/ or tools/ includes a header from tests/."""

import os
import pathlib
import re
import subprocess
import sys
import tempfile
import unittest

SOURCE = pathlib.Path(__file__).resolve().parents[2]
PRODUCTS = {"zidolom", "zidolom-sim", "zidolom_system", "zidolom_engine", "zidolom_records",
            "zidolom_script", "zidolom_session", "zidolom_simulator", "zidolom_platform",
            "zidolom_ui", "zidolom_app", "zidolom_assets", "zidolom_film", "zidolom_media"}
TEST_ONLY = {"zidolom_test_support", "zidolom_script_checker", "GTest::gtest",
             "GTest::gtest_main", "GTest::gmock", "Qt6::Test", "benchmark::benchmark",
             "benchmark::benchmark_main"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def dependency_graph():
    """Each target's name and the names it links, from cmake --graphviz."""
    with tempfile.TemporaryDirectory(prefix="zidolom-graph-") as build:
        dot = os.path.join(build, "targets.dot")
        subprocess.run(["cmake", "-S", str(SOURCE), "-B", build, f"--graphviz={dot}",
                        "-DZIDOLOM_BENCHMARKS=OFF"], check=True, capture_output=True)
        text = pathlib.Path(dot).read_text()
    names = dict(re.findall(r'"(node\d+)" \[ label = "([^"]+)"', text))
    links = {}
    for source, target in re.findall(r'"(node\d+)" -> "(node\d+)"', text):
        links.setdefault(names[source], set()).add(names[target])
    return names.values(), links


def reachable(start, links):
    seen, todo = set(), [start]
    while todo:
        for linked in links.get(todo.pop(), ()):
            if linked not in seen:
                seen.add(linked)
                todo.append(linked)
    return seen


class DependencyRuleTest(unittest.TestCase):
    def test_no_product_target_links_a_test_support_target(self):
        targets, links = dependency_graph()
        self.assertTrue(PRODUCTS <= set(targets), PRODUCTS - set(targets))
        self.assertIn("zidolom_test_support", targets)
        for product in PRODUCTS:
            self.assertFalse(reachable(product, links) & TEST_ONLY, product)

    def test_no_source_under_src_or_tools_includes_a_header_from_tests(self):
        for folder in ("src", "tools"):
            for path in (SOURCE / folder).rglob("*"):
                if path.suffix not in (".h", ".cpp", ".in"):
                    continue
                for header in INCLUDE.findall(path.read_text(encoding="utf-8")):
                    self.assertFalse(header.startswith(("support/", "tests/")) or
                                     (SOURCE / "tests" / header).exists(),
                                     f"{path.relative_to(SOURCE)} includes {header}")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
