"""Records the games of this folder by playing the built game under Xvfb.

    PYTHONPATH=tests/support python3 tests/recordings/record_corpus.py build/zidolom tests/recordings

Each game is played by xdotool as a person plays it, with --record, on a
private settings folder, and closed the way a player closes it. The
recordings are kept as they are: a later version of the game must replay
each to its closing comment.
"""

import os
import shutil
import sys
import tempfile
import time

from zidolom_testing.game_menu import choose, choose_level
from zidolom_testing.game_window import GameWindow
from zidolom_testing.frame import cyan_pixels
from zidolom_testing.name_prompt import answer_the_prompt
from zidolom_testing.polling import poll
from zidolom_testing.x_display import XDisplay

LONGEST_RALLY_S = 8
PARKING_S = 2.5
GAME_TIMEOUT_S = 240
RECORD_BOX = "^Rekord$"
KEYS_BOX = "^Tipke$"


def short_rally(game, _):
    """Steering, a serve, a rally on Teško, then closed mid-flight with Alt+F4."""
    choose_level(game, "Teško")
    time.sleep(0.3)
    game.hold_key("Right", 0.6)
    game.press("Return")
    time.sleep(1.5)
    game.hold_key("Left", 1.2)
    time.sleep(1.0)
    game.hold_key("KP_Right", 0.5)
    time.sleep(0.5)
    game.press("alt+F4")


def serve_until(game, done):
    """Serves ball after ball, the paddle parked at the left, until done() holds;
    a rally that lasts is let through by parking the paddle at the other side."""
    game.hold_key("Left", PARKING_S)
    sides = ["Right", "Left"]
    deadline = time.monotonic() + GAME_TIMEOUT_S
    last_serve = time.monotonic()
    while not done():
        if time.monotonic() > deadline:
            raise AssertionError("the game did not end in time")
        if cyan_pixels(game.shot()):
            if time.monotonic() - last_serve > LONGEST_RALLY_S:
                game.hold_key(sides[0], PARKING_S)
                sides.reverse()
                last_serve = time.monotonic()
        elif game.find_window(RECORD_BOX) is None:
            game.press("Return")
            last_serve = time.monotonic()
        time.sleep(1.0)


def record_and_refused_save(game, recording):
    """A record the store refuses (a folder stands where the records file goes),
    then, with the folder gone, a new game whose record is saved under a name."""
    def refused():
        with open(recording, encoding="utf-8") as lines:
            return "\nrefuse-save " in lines.read()

    serve_until(game, refused)
    os.rmdir(game.settings_path)
    time.sleep(1.0)
    # A serve may have met the box as it opened and closed it already.
    box = game.find_window(RECORD_BOX)
    if box is not None:
        game.focus(box)
        game.press("Return")
        game.wait_until_closed(RECORD_BOX)
    game.focus()
    choose(game, "Nova-Igra")
    time.sleep(0.5)
    serve_until(game, lambda: game.find_window(RECORD_BOX) is not None)
    answer_the_prompt(game, game.find_window(RECORD_BOX), "Ana Snimka")
    time.sleep(0.5)
    choose(game, "Izlaz")


def every_menu(game, _):
    """Every item of both menus, a serve and a rally between them, closed with Izlaz."""
    for level in ("Lako", "Normalno"):
        choose_level(game, level)
        time.sleep(0.3)
    choose(game, "Tipke")
    game.focus(poll(lambda: game.find_window(KEYS_BOX), 10, what="the keys box"))
    game.press("Return")
    game.wait_until_closed(KEYS_BOX)
    game.focus()
    # "Zvuk" shares its z with "Izlaz": the first z only reaches it.
    for _ in range(2):
        game.press("alt+i")
        time.sleep(0.3)
        game.press("z")
        game.press("Return")
        time.sleep(0.3)
    game.press("Return")
    time.sleep(1.0)
    choose(game, "Autor")
    time.sleep(1.0)
    game.press("Escape")
    time.sleep(0.5)
    game.focus()
    choose(game, "Rekord")
    game.focus(poll(lambda: game.find_window(RECORD_BOX), 10, what="the record listing"))
    game.press("Return")
    game.wait_until_closed(RECORD_BOX)
    game.focus()
    game.hold_key("Left", 1.0)
    game.press("F5")
    time.sleep(0.3)
    choose(game, "Nova-Igra")
    time.sleep(0.3)
    choose_level(game, "Teško")
    time.sleep(0.3)
    game.press("Return")
    time.sleep(1.5)
    choose(game, "Izlaz")


GAMES = {
    "short_rally": short_rally,
    "record_and_refused_save": record_and_refused_save,
    "every_menu": every_menu,
}


def record(binary, name, play, folder):
    recording = os.path.join(folder, name + ".sim")
    with tempfile.TemporaryDirectory(prefix="zidolom-corpus-") as config, \
            XDisplay(window_manager=True) as display:
        if play is record_and_refused_save:
            os.mkdir(os.path.join(config, "MALVINOR VORLO Zidolom.conf"))
        with GameWindow(binary, display, config_dir=config,
                        args=["--record", recording, "--overwrite"]) as game:
            play(game, recording)
            status = game.exit_status(timeout=30)
            if status != 0:
                raise AssertionError(f"{name} ended with {status}:\n{game.output()}")
    print(name, sum(1 for _ in open(recording, encoding="utf-8")), "lines")


def main():
    binary, folder = sys.argv[1], sys.argv[2]
    for name in sys.argv[3:] or GAMES:
        record(binary, name, GAMES[name], folder)
    shutil.rmtree(os.path.join(folder, "__pycache__"), ignore_errors=True)


if __name__ == "__main__":
    main()
