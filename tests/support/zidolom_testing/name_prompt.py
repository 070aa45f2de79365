"""An unattended game to its end: the paddle parked at the left, ball after ball served."""

import time

from .frame import cyan_pixels
from .labels import BALLS_LABEL_LEFT, label_picture
from .paddle_moves import LEFT_PARKED, hold

GAME_TIMEOUT_S = 120
# Enter is pressed only once the ball has been gone this long: a ball in
# flight always shows, so by then it is waiting for a serve.
BALL_GONE_S = 0.4
SERVE_EVERY_S = 1.5
PROMPT_TITLE = "^Rekord$"


class GameToItsEnd:
    """What was seen while a game was played until the record prompt showed."""

    def __init__(self):
        self.prompt = None
        self.ball_flew = False
        self.balls_labels = []


def park_paddle_left(test, game):
    test.assertEqual(hold(game, "Left", 2.0).rest[1], LEFT_PARKED)


def play_until_the_prompt(test, game):
    """Serves ball after ball over the parked paddle until the record prompt shows.

    Records whether a ball was ever seen in flight and the balls label as seen
    on every screenshot.
    """
    seen = GameToItsEnd()
    last_seen = last_serve = time.monotonic()
    deadline = last_seen + GAME_TIMEOUT_S
    while time.monotonic() < deadline:
        seen.prompt = game.find_window(PROMPT_TITLE)
        if seen.prompt is not None:
            return seen
        now = time.monotonic()
        shot = game.shot()
        seen.balls_labels.append(label_picture(shot, BALLS_LABEL_LEFT))
        if cyan_pixels(shot):
            seen.ball_flew = True
            last_seen = now
        elif now - last_seen > BALL_GONE_S and now - last_serve > SERVE_EVERY_S:
            game.press("Return")
            last_serve = last_seen = now
        time.sleep(0.1)
    test.fail(f"no record prompt within {GAME_TIMEOUT_S} s")


def answer_the_prompt(game, prompt, typed):
    game.focus(prompt)
    game.type_text(typed)
    game.press("Return")
    game.wait_until_closed(PROMPT_TITLE)
    game.focus()
