"""An unattended game played until it asks for the record holder's name, and the answer:
the paddle parked at the left, ball after ball served."""

import time

from .frame import cyan_pixels
from .labels import BALLS_LABEL_LEFT, label_picture
from .paddle_moves import LEFT_PARKED, hold

GAME_TIMEOUT_S = 120
# Enter is pressed only once the ball has been gone this long: a ball in
# flight always shows, so by then it is waiting for a serve.
BALL_GONE_S = 0.4
SERVE_EVERY_S = 1.5
# Long enough for the paddle to cross the whole playfield.
PARKING_S = 2.5
PROMPT_TITLE = "^Rekord$"


class GameToItsEnd:
    """What was seen while a game was played until the record prompt showed."""

    def __init__(self):
        self.prompt = None
        self.ball_flew = False
        self.balls_labels = []


def park_paddle_left(test, game):
    test.assertEqual(hold(game, "Left", 2.0).rest[1], LEFT_PARKED)


def play_until_the_prompt(game, longest_rally=None):
    """Serves ball after ball over the parked paddle until the record prompt shows.

    Records whether a ball was ever seen in flight and the balls label as seen
    on every screenshot. With longest_rally, a ball that keeps coming back onto
    the parked paddle for longer than that many seconds is let through by
    parking the paddle at the other side.
    """
    seen = GameToItsEnd()
    parking_sides = ["Right", "Left"]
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
            if longest_rally is not None and now - last_serve > longest_rally:
                game.hold_key(parking_sides[0], PARKING_S)
                parking_sides.reverse()
                last_serve = time.monotonic()
        elif now - last_seen > BALL_GONE_S and now - last_serve > SERVE_EVERY_S:
            game.press("Return")
            last_serve = last_seen = now
        time.sleep(0.1)
    raise AssertionError(f"no record prompt within {GAME_TIMEOUT_S} s")


def answer_the_prompt(game, prompt, typed):
    game.focus(prompt)
    game.type_text(typed)
    game.press("Return")
    game.wait_until_closed(PROMPT_TITLE)
    game.focus()
