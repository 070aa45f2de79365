"""The score and balls-left labels above the playfield, compared as pictures."""

LABEL_WIDTH = 97
# Only the rows above the playfield box: the labels' lower rows lie under its top edge.
LABEL_ROWS = 15
SCORE_LABEL_LEFT = 281
BALLS_LABEL_LEFT = 467


def label_picture(frame, left):
    return frame.client_region(left, 0, LABEL_WIDTH, LABEL_ROWS)


def _inked_columns(picture):
    """Columns holding text; the background is the colour of the top-left pixel."""
    background = picture[0][0]
    return [x for x in range(LABEL_WIDTH) if any(row[x] != background for row in picture)]


def leading_columns(frame):
    """The balls label up to the end of its colon: everything but the number."""
    picture = label_picture(frame, BALLS_LABEL_LEFT)
    inked = _inked_columns(picture)
    number_left = inked[-1]
    while number_left - 1 in inked:
        number_left -= 1
    before_number = [x for x in inked if x < number_left]
    return tuple(row[:before_number[-1] + 1] for row in picture) if before_number else None


def steady_pictures(pictures):
    """The pictures that stayed on at least two screenshots in a row, in the order seen.

    A screenshot taken while the label repaints is seen once and left out.
    """
    steady = []
    for before, after in zip(pictures, pictures[1:]):
        if before == after and (not steady or steady[-1] != after):
            steady.append(after)
    return steady
