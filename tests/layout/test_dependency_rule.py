"""The layers' order, as a table this test holds: each folder of the product,
the folders below it that its files may include and its libraries may link,
and its libraries. A file that includes a folder its own may not use (an arrow
up, or across to a layer beside it) fails, named with its line; so does a
library that links one, and a table that lets a folder use one above it,
which is how a circle would come in. The game and its tools never use what
only tests use: no product target links a test-support target (read from
CMake's own dependency graph), and no file under src/ or tools/ includes a
header from tests/."""

import functools
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import unittest

SOURCE = pathlib.Path(__file__).resolve().parents[2]


class Layer:
    def __init__(self, folder, uses, libraries, why=""):
        self.folder, self.uses, self.libraries, self.why = folder, set(uses), libraries, why

    @property
    def name(self):
        return self.folder.split("/")[-1]


# From the bottom up; a folder uses only folders listed before it.
LAYERS = [
    Layer("src/system", [], {"zidolom_system"}),
    Layer("src/engine", [], {"zidolom_engine"}),
    Layer("src/records", ["engine"], {"zidolom_records"}),
    Layer("src/script", ["engine", "records"], {"zidolom_script"}),
    Layer("src/session", ["system", "engine", "records", "script"], {"zidolom_session"}),
    Layer("tools/zidolom-sim", ["system", "engine", "records", "script", "session"],
          {"zidolom_simulator", "zidolom-sim"},
          "the simulator's commands are a library that the fuzzer and the tests drive too; "
          "zidolom-sim is its executable"),
    Layer("src/media", [], {"zidolom_film", "zidolom_media"},
          "zidolom_media is the FFmpeg module, loaded only when a film is made, so that "
          "FFmpeg's libraries never load with a game played; zidolom_film, the kinds of "
          "film and the sound track, goes into both the game and the module"),
    Layer("src/sound", ["engine", "script"], {"zidolom_sound"}),
    Layer("src/platform", ["system", "engine", "records", "script"], {"zidolom_platform"}),
    Layer("assets", [], {"zidolom_assets"}),
    Layer("src/ui", ["engine", "records", "script", "session", "platform"], {"zidolom_ui"}),
    Layer("src/app", ["system", "engine", "records", "script", "session", "media", "sound",
                      "platform", "assets", "ui"],
          {"zidolom_app", "zidolom"},
          "zidolom_app wires a game window on the desktop's ports, as the window's tests and "
          "benchmarks wire theirs; zidolom is the game's executable"),
    # The page's pictures are painted as the desktop window paints its bricks.
    Layer("tools/web-pictures", ["platform", "assets", "ui"], {"web-pictures"}),
    # The browser's front-end, built by emscripten alone; it draws as the
    # desktop does, through the platform's Qt-free random source.
    Layer("src/web", ["system", "engine", "records", "script", "session", "platform"],
          {"zidolom-web"}),
]
PRODUCTS = set().union(*(layer.libraries for layer in LAYERS))
# Made only where emscripten builds the tree, so no desktop build's graph holds it.
BROWSER_ONLY = {"zidolom-web"}
TEST_ONLY = {"zidolom_test_support", "zidolom_script_checker", "GTest::gtest",
             "GTest::gtest_main", "GTest::gmock", "Qt6::Test", "benchmark::benchmark",
             "benchmark::benchmark_main"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
INCLUDE_LINE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
TARGET = re.compile(r'^\s*add_(?:library|executable)\(\s*([^\s)]+)', re.MULTILINE)
SOURCES = (".h", ".cpp", ".in")


def table_faults(layers):
    """Where the table lets a folder use one that is not below it."""
    faults, below = [], set()
    for layer in layers:
        for used in sorted(layer.uses - below):
            faults.append(f"{layer.folder} uses {used}, which is not below it")
        if len(layer.libraries) > 1 and not layer.why:
            faults.append(f"{layer.folder} holds {len(layer.libraries)} libraries and says not why")
        below.add(layer.name)
    return faults


def include_faults(root, layers):
    """Each include of a folder that the including file's folder may not use,
    as path:line."""
    by_name = {layer.name: layer for layer in layers}
    faults = []
    for layer in layers:
        for path in sorted((root / layer.folder).rglob("*")):
            if path.suffix not in SOURCES:
                continue
            lines = path.read_text(encoding="utf-8").splitlines()
            for number, line in enumerate(lines, start=1):
                match = INCLUDE_LINE.match(line)
                if not match or "/" not in match.group(1):
                    continue
                used = match.group(1).split("/")[0]
                if used != layer.name and used not in layer.uses:
                    what = "a folder of the product" if used in by_name else "no folder of the table"
                    faults.append(f"{path.relative_to(root)}:{number}: includes "
                                  f"{match.group(1)}, from {what} that {layer.folder} may not use")
    return faults


def library_faults(links, layers):
    """Each product library that links one of a folder its own may not use."""
    home = {library: layer for layer in layers for library in layer.libraries}
    faults = []
    for library, layer in sorted(home.items()):
        for linked in sorted(links.get(library, ())):
            other = home.get(linked)
            if other and other is not layer and other.name not in layer.uses:
                faults.append(f"{library} ({layer.folder}) links {linked} ({other.folder})")
    return faults


@functools.cache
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
    return set(names.values()), links


def reachable(start, links):
    seen, todo = set(), [start]
    while todo:
        for linked in links.get(todo.pop(), ()):
            if linked not in seen:
                seen.add(linked)
                todo.append(linked)
    return seen


class LayerTableTest(unittest.TestCase):
    def test_the_table_lets_each_folder_use_only_folders_below_it(self):
        self.assertEqual(table_faults(LAYERS), [])

    def test_every_include_follows_the_table(self):
        self.assertEqual(include_faults(SOURCE, LAYERS), [])

    def test_every_library_links_only_what_the_table_lets_its_folder_use(self):
        _, links = dependency_graph()
        self.assertEqual(library_faults(links, LAYERS), [])

    def test_each_folder_builds_the_libraries_the_table_names(self):
        for layer in LAYERS:
            text = (SOURCE / layer.folder / "CMakeLists.txt").read_text(encoding="utf-8")
            self.assertEqual(set(TARGET.findall(text)), layer.libraries, layer.folder)
        folders = {p.parent.relative_to(SOURCE).as_posix()
                   for top in ("src", "tools") for p in (SOURCE / top).glob("*/CMakeLists.txt")}
        self.assertEqual(folders - {layer.folder for layer in LAYERS}, set())


class LayerCheckTest(unittest.TestCase):
    """The checks themselves catch what they are for, on small made-up trees."""

    LOW = Layer("src/low", [], {"low"})
    HIGH = Layer("src/high", ["low"], {"high"})

    def test_an_arrow_up_is_named_with_its_file_and_line(self):
        with tempfile.TemporaryDirectory() as root:
            for folder, text in (("src/low", '#pragma once\n\n#include "high/b.h"\n'),
                                 ("src/high", '#include "low/a.h"\n#include "b.h"\n')):
                (pathlib.Path(root) / folder).mkdir(parents=True)
                (pathlib.Path(root) / folder / "a.h").write_text(text)
            faults = include_faults(pathlib.Path(root), [self.LOW, self.HIGH])
        self.assertEqual(len(faults), 1)
        self.assertTrue(faults[0].startswith("src/low/a.h:3: includes high/b.h"), faults)

    def test_a_table_with_a_circle_or_an_arrow_up_fails(self):
        circle = [Layer("src/low", ["high"], {"low"}), self.HIGH]
        self.assertEqual(table_faults(circle), ["src/low uses high, which is not below it"])
        self.assertEqual(table_faults([self.LOW, Layer("src/high", [], {"a", "b"})]),
                         ["src/high holds 2 libraries and says not why"])

    def test_a_library_linking_upward_fails(self):
        links = {"low": {"high", "Qt6::Core"}, "high": {"low"}}
        self.assertEqual(library_faults(links, [self.LOW, self.HIGH]),
                         ["low (src/low) links high (src/high)"])


class DependencyRuleTest(unittest.TestCase):
    def test_no_product_target_links_a_test_support_target(self):
        targets, links = dependency_graph()
        self.assertTrue(PRODUCTS - BROWSER_ONLY <= set(targets), PRODUCTS - BROWSER_ONLY - set(targets))
        self.assertIn("zidolom_test_support", targets)
        for product in PRODUCTS:
            self.assertFalse(reachable(product, links) & TEST_ONLY, product)

    def test_no_source_under_src_or_tools_includes_a_header_from_tests(self):
        for folder in ("src", "tools"):
            for path in (SOURCE / folder).rglob("*"):
                if path.suffix not in SOURCES:
                    continue
                for header in INCLUDE.findall(path.read_text(encoding="utf-8")):
                    self.assertFalse(header.startswith(("support/", "tests/")) or
                                     (SOURCE / "tests" / header).exists(),
                                     f"{path.relative_to(SOURCE)} includes {header}")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
