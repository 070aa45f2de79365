"""The menu bar's titles on a screenshot of the game window, and whether each is greyed."""

# A column holds ink when a pixel differs this much in brightness from the bar:
# enough for the light grey of a greyed title.
INK_CONTRAST = 25
# Titles stand further apart than the letters of one title.
TITLE_GAP = 8
# Enabled titles are drawn in black; a greyed title has no pixel this dark.
DARKEST_ENABLED = 120


def _brightness(pixel):
    r, g, b = pixel
    return (r * 299 + g * 587 + b * 114) // 1000


class MenuTitle:
    def __init__(self, left, right, darkest):
        self.left, self.right, self.darkest = left, right, darkest

    @property
    def greyed(self):
        return self.darkest > DARKEST_ENABLED

    def __repr__(self):
        return f"MenuTitle({self.left}..{self.right}, darkest {self.darkest})"


def menu_titles(frame):
    """The titles of the menu bar, left to right."""
    background = _brightness(frame.window_pixel(frame.width - 1, frame.client_top // 2))
    # Rows of one colour are the bar's own lines and margins, not titles.
    rows = [y for y in range(frame.client_top)
            if len({frame.window_pixel(x, y) for x in range(frame.width)}) > 1]
    darkest = []
    for x in range(frame.width):
        darkest.append(min(_brightness(frame.window_pixel(x, y)) for y in rows))
    titles, start, last_ink = [], None, None
    for x, dark in enumerate(darkest):
        if background - dark < INK_CONTRAST:
            continue
        if start is not None and x - last_ink > TITLE_GAP:
            titles.append(MenuTitle(start, last_ink, min(darkest[start:last_ink + 1])))
            start = None
        if start is None:
            start = x
        last_ink = x
    if start is not None:
        titles.append(MenuTitle(start, last_ink, min(darkest[start:last_ink + 1])))
    return titles
