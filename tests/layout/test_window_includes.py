"""The game window paints, forwards input and shows its boxes: the headers it
reaches through its own includes name no sound library, no settings store
and not the session it is handed, so a window can be built on any ports and
whatever includes it stays light."""

import pathlib
import re
import sys
import unittest

SOURCE = pathlib.Path(__file__).resolve().parents[2]
QUOTED = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
ANGLED = re.compile(r'^\s*#\s*include\s*<([^>]+)>', re.MULTILINE)
SOUND_LIBRARIES = ("AL/", "sndfile")
DESKTOP_ONLY = {"app/desktop_ports.h", "sound/openal_cue_player.h",
                "platform/qt_settings_store.h"}
SESSION_ONLY = {"session/game_session.h", "session/memory_store.h", "system/script_stream.h"}


def reached(header):
    """The project's headers the header reaches, itself included, and the
    system headers they include."""
    seen, system, todo = set(), set(), [header]
    while todo:
        name = todo.pop()
        if name in seen or not (SOURCE / "src" / name).exists():
            continue
        seen.add(name)
        text = (SOURCE / "src" / name).read_text(encoding="utf-8")
        todo.extend(QUOTED.findall(text))
        system.update(ANGLED.findall(text))
    return seen, system


class WindowIncludesTest(unittest.TestCase):
    def test_the_window_reaches_no_sound_library_and_no_desktop_port(self):
        project, system = reached("ui/main_window.h")
        self.assertIn("ui/record_dialogs.h", project)
        self.assertEqual(project & (DESKTOP_ONLY | SESSION_ONLY), set())
        self.assertEqual({h for h in system if h.startswith(SOUND_LIBRARIES)}, set())
        self.assertNotIn("nlohmann/json.hpp", system)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
