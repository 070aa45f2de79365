"""The game's menus, reached with their access keys as a keyboard player does."""

import time

# Alt+I opens "Igra"; its items by their underlined letters. "Zvuk" and
# "Izlaz" share the z, so the second z reaches "Izlaz" and Return picks it.
GAME_ITEMS = {
    "Autor": ("a",),
    "Rekord": ("r",),
    "Nova-Igra": ("n",),
    "Tipke": ("t",),
    "Izlaz": ("z", "z", "Return"),
}
# Alt+T opens "Težina"; its items by their underlined letters.
LEVEL_ITEMS = {"Lako": "l", "Normalno": "n", "Teško": "t"}
MENU_OPENS_S = 0.3


def choose(game, item):
    """Picks an item of the game menu."""
    game.press("alt+i")
    time.sleep(MENU_OPENS_S)
    for key in GAME_ITEMS[item]:
        game.press(key)


def choose_level(game, level):
    """Picks a difficulty in the "Težina" menu (nothing happens while it is greyed)."""
    game.press("alt+t")
    time.sleep(MENU_OPENS_S)
    game.press(LEVEL_ITEMS[level])
