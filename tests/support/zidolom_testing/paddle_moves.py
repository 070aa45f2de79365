"""Holding arrow keys with real key events and watching the paddle on screenshots."""

import time

from .frame import paddle_left
from .polling import poll

# The paddle clock on "Normalno" ticks every 10 ms and each tick steps 4 px.
PADDLE_PERIOD_S = 0.010
PADDLE_STEP = 4
# After a new game the picture stands at the paddle's own place, 2 px right of
# where every step leaves it, so the first step left moves it 2 px further.
FIRST_STEP_EXTRA = 2
LEFT_PARKED = -5
RIGHT_PARKED = 587


def paddle_on_screen(game):
    return poll(lambda: paddle_left(game.shot()), 5, what="the paddle on screen")


def most_travel(seconds):
    """The farthest the paddle can get in this time: it cannot outrun its clock."""
    return PADDLE_STEP * (seconds / PADDLE_PERIOD_S + 2) + FIRST_STEP_EXTRA


class Glide:
    """Where the paddle was seen while a key was held, and where it came to rest.

    Every sighting is (seconds since the key went down, paddle left edge).
    """

    def __init__(self, start):
        self.start = start
        self.held = []
        self.rest = None

    def sightings(self):
        return [*self.held, self.rest]


def _sighting(game, t0):
    """(seconds since t0, paddle place), timed once the screenshot is in: a slow
    screenshot may show the paddle further on than when it was asked for."""
    place = paddle_on_screen(game)
    return time.monotonic() - t0, place


def _sample_while_held(game, t0, seconds, interval=0.1):
    sightings = []
    while time.monotonic() - t0 < seconds:
        time.sleep(interval)
        sightings.append(_sighting(game, t0))
    return sightings


def wait_for_rest(game, t0, interval=0.15, timeout=5):
    """The first of two sightings in a row that show the paddle at one place."""
    seen = [_sighting(game, t0)]

    def resting():
        time.sleep(interval)
        now = _sighting(game, t0)
        if now[1] == seen[-1][1]:
            return seen[-1]
        seen.append(now)
        return None

    return poll(resting, timeout, interval=0, what="the paddle to stop")


def hold(game, key, seconds):
    """Holds one key down for about `seconds`, releases it and waits for the paddle to rest."""
    glide = Glide(paddle_on_screen(game))
    t0 = time.monotonic()
    game.key_down(key)
    try:
        glide.held = _sample_while_held(game, t0, seconds)
    finally:
        game.key_up(key)
    glide.rest = wait_for_rest(game, t0)
    return glide
