"""A replay read from a pipe whose writer is slow or never stops: the window shows at
once, repaints and closes on request while the writer still holds the pipe; a script
that queues draws for ever, or brings a line that is too long, ends the replay with one
message naming its line."""

import os
import threading
import time
import unittest

from zidolom_testing import e2e_case
from zidolom_testing.game_window import GameWindow
from zidolom_testing.polling import poll
from zidolom_testing.window_track import WindowTrack
from zidolom_testing.x_display import XDisplay
from zidolom_testing.version import CAPTION

REPLAY_CAPTION = f"^{CAPTION} – Snimka"
ENDED_CAPTION = f"{CAPTION} – Snimka je završila"
# A served ball and a short rally, then the writer pauses.
RALLY = b"load\nrand 0.7 0.2\nkey down 13\ntick ball 40\nstate\n"
# How soon the closing show must start after the close request.
CLOSE_WITHIN_S = 1.0


class PipedReplayTest(unittest.TestCase):

    def setUp(self):
        self.display = self.enterContext(XDisplay(window_manager=True))

    def replay_from_pipe(self, script):
        """The game replaying standard input, fed script through a pipe the test keeps open.

        The game waits for the pipe's first bytes before its window opens; a
        thread of the test's writes the script as fast as the game takes it.
        """
        reading, self.writer = os.pipe()
        self.addCleanup(self.close_writer)
        writing = threading.Thread(target=self.write, args=(script,))
        writing.start()
        self.addCleanup(writing.join)
        with os.fdopen(reading, "rb") as stdin:
            return self.enterContext(GameWindow(e2e_case.binary(), self.display,
                                                args=["--replay", "/dev/stdin", "--answers"],
                                                caption=REPLAY_CAPTION, stdin=stdin))

    def close_writer(self):
        if self.writer is not None:
            os.close(self.writer)
            self.writer = None

    def write(self, data):
        """Writes all of data, as fast as the game takes it."""
        view = memoryview(data)
        try:
            while view:
                view = view[os.write(self.writer, view):]
        except BrokenPipeError:
            pass  # the game stopped reading at a bad line, or has ended

    def assertEndsWithOneMessage(self, game, message):
        poll(lambda: game.window_name(game.window_id) == ENDED_CAPTION or None, 30,
             what="the replay's end in the caption")
        told = poll(lambda: game.errors() or None, 10, what="the replay's message")
        self.assertEqual(told, f"zidolom: /dev/stdin: {message}; the replay ends here\n")

    def test_a_paused_writer_leaves_the_window_free_to_close(self):
        game = self.replay_from_pipe(RALLY)
        poll(lambda: game.answers() or None, 30, what="the rally's state")
        # The writer pauses with the pipe open; the window is asked to close.
        track = WindowTrack(self.display.name, game.window_id)
        self.addCleanup(track.close)
        start = track.place()
        game.expect_end()
        asked = time.monotonic()
        self.display.run("wmctrl", "-c", "VORLO Zidolom")
        poll(lambda: track.place() != start or None, 10, interval=0.01,
             what="the closing show's first move")
        self.assertLess(time.monotonic() - asked, CLOSE_WITHIN_S,
                        "the close request waited for the pipe's writer")
        self.assertEqual(game.exit_status(timeout=30), 0, game.output())
        self.assertEqual(game.errors(), "")

    def test_a_jump_back_is_refused_once_in_the_caption(self):
        """A pipe cannot be read again: the first jump back says so until the
        next key, later ones do nothing, and the replay plays on."""
        game = self.replay_from_pipe(b"load\n" + b"tick paddle 100\n" * 3000)
        caption = lambda: game.window_name(game.window_id)
        poll(lambda: "0:02" in caption() or None, 30, what="two seconds of the replay")
        game.press("Left")
        poll(lambda: caption().endswith(" – snimka iz cijevi ne ide natrag") or None, 10,
             what="the caption saying a pipe cannot go back")
        game.press("space")
        poll(lambda: caption().endswith(" (pauza)") or None, 10, what="the pause")
        game.press("Left")
        time.sleep(0.5)
        self.assertTrue(caption().endswith(" (pauza)"), caption())

    def test_endless_draws_end_the_replay_at_their_bound(self):
        game = self.replay_from_pipe(b"load\n" + b"rand 0.5 0.5 0.5 0.5\n" * 300)
        self.assertEndsWithOneMessage(
            game, "line 258: more than 1024 draws waiting: a game takes a few between two ticks")
        self.assertTrue(game.running())

    def test_a_line_too_long_is_named_once(self):
        game = self.replay_from_pipe(b"load\nstate\nanswer " + b"x" * 70000 + b"\nstate\n")
        self.assertEndsWithOneMessage(game, "line 3: longer than 65536 bytes")
        self.assertEqual(len(game.answers()), 1)


if __name__ == "__main__":
    e2e_case.main()
