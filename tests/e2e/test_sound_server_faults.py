"""A sound server that stalls or crashes never holds up the game, and sound comes back
once a crashed server is running again: the real game on a private PulseAudio."""

import time

from zidolom_testing import e2e_case
from zidolom_testing.frame import ball_position
from zidolom_testing.polling import poll
from zidolom_testing.pulse_server import NoSoundServer, PulseServer
from zidolom_testing.version import CAPTION
from zidolom_testing.window_track import WindowTrack

# Long enough for the game to have asked for its sound output after the first paint.
OUTPUT_ASKED_S = 2
SERVE_SEEN_S = 5
CLOSE_ANSWERED_S = 1
SHOW_ENDS_S = 20
# A serve plays a few cues within this long: bricks, walls, the paddle or a lost ball.
RALLY_S = 2.5
# A new game every few serves, so the balls never run out and no record prompt opens.
SERVES_PER_GAME = 3
HEARD_WITHIN_S = 40


class SoundServerFaultTest(e2e_case.GameTestCase):

    def setUp(self):
        try:
            self.pulse = self.enterContext(PulseServer(record=True))
        except NoSoundServer as missing:
            self.skipTest(str(missing))
        self.before_the_game()
        self.display, self.game = self.enterContext(
            e2e_case.game_session(extra_env=self.pulse.client_env()))

    def before_the_game(self):
        if self._testMethodName.startswith("test_a_stalled_server"):
            self.pulse.stall()

    def serve(self):
        self.game.press("Return")

    def cues_heard_since(self, offset):
        """Serves ball after ball until a cue is heard after offset bytes of the recording."""
        serves = 0
        deadline = time.monotonic() + HEARD_WITHIN_S
        while time.monotonic() < deadline:
            serves += 1
            if serves % SERVES_PER_GAME == 0:
                self.game.press("F5")
            self.serve()
            time.sleep(RALLY_S)
            if self.pulse.peak_since(offset) > 0:
                return True
        return False

    def test_a_stalled_server_holds_up_neither_a_serve_nor_a_close(self):
        self.game.settled_shot()
        time.sleep(OUTPUT_ASKED_S)
        self.serve()
        poll(lambda: ball_position(self.game.shot()), SERVE_SEEN_S, interval=0.05,
             what="the served ball")
        track = WindowTrack(self.display.name, self.game.window_id)
        self.addCleanup(track.close)
        start = track.place()
        self.game.expect_end()
        requested = time.monotonic()
        self.display.run("wmctrl", "-c", CAPTION)
        poll(lambda: True if track.place() != start else None, CLOSE_ANSWERED_S, interval=0.01,
             what="the closing show to start")
        self.assertLess(time.monotonic() - requested, CLOSE_ANSWERED_S)
        self.assertEqual(self.game.exit_status(timeout=SHOW_ENDS_S), 0, self.game.output())

    def test_sound_comes_back_once_a_crashed_server_runs_again(self):
        self.game.settled_shot()
        self.assertTrue(self.cues_heard_since(self.pulse.captured_bytes()),
                        "no cue heard before the crash")
        self.pulse.crash()
        self.pulse.restart()
        self.assertTrue(self.cues_heard_since(self.pulse.captured_bytes()),
                        "no cue heard after the server was back")
        self.assertTrue(self.game.running(), self.game.output())


if __name__ == "__main__":
    e2e_case.main()
