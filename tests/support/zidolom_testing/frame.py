"""A screenshot of the game window, read in the playfield's own coordinates."""

BLACK = (0, 0, 0)
RED = (255, 0, 0)
CYAN = bytes((0, 255, 255))

# The client area below the menu bar, and the playfield box inside it.
CLIENT_WIDTH, CLIENT_HEIGHT = 634, 446
FIELD_BOX_LEFT, FIELD_BOX_TOP = 4, 15
FIELD_BOX_WIDTH, FIELD_BOX_HEIGHT = 622, 418
FIELD_WIDTH, FIELD_HEIGHT = 620, 416

BALL_SIZE = 6
PADDLE_TOP, PADDLE_WIDTH = 402, 34
# Where every new game puts the paddle's left edge.
START_PADDLE_LEFT = 209
# The paddle picture's red band: columns 4 to 29 of rows 1 to 3.
PADDLE_RED_ROWS = (1, 2, 3)
PADDLE_RED_COLUMNS = (4, 29)
BRICK_WIDTH, BRICK_HEIGHT = 31, 23
WALL_TOP, COLUMNS = 23, 20
FIRST_WALL_ROWS = 6
FIRST_WALL_BOTTOM = WALL_TOP + FIRST_WALL_ROWS * BRICK_HEIGHT


def parse_ppm(data):
    """Width, height and the RGB bytes of a binary 8-bit PPM (P6)."""
    magic, width, height, maxval, pixels = data.split(maxsplit=4)
    if magic != b"P6" or maxval != b"255":
        raise ValueError("expected an 8-bit binary PPM")
    return int(width), int(height), pixels


class Frame:
    """One screenshot of the game window; the client area is its bottom part."""

    def __init__(self, ppm_data):
        self.width, self.height, self._pixels = parse_ppm(ppm_data)
        self.client_top = self.height - CLIENT_HEIGHT
        self._field_left = FIELD_BOX_LEFT + 1
        self._field_top = self.client_top + FIELD_BOX_TOP + 1

    def same_as(self, other):
        return (self.width, self.height, self._pixels) == (other.width, other.height,
                                                           other._pixels)

    def window_pixel(self, x, y):
        offset = (y * self.width + x) * 3
        return tuple(self._pixels[offset:offset + 3])

    def client_pixel(self, x, y):
        return self.window_pixel(x, self.client_top + y)

    def pixel(self, x, y):
        """A pixel of the playfield's drawing area; (-1, -1) is the box's corner."""
        return self.window_pixel(self._field_left + x, self._field_top + y)

    def client_region(self, left, top, width, height):
        """The raw pixels of a client-area rectangle, row by row, for comparing."""
        return tuple(
            tuple(self.client_pixel(x, y) for x in range(left, left + width))
            for y in range(top, top + height))

    def field_row(self, y, left=0, right=FIELD_WIDTH):
        """The raw RGB bytes of one drawing-area row, columns left..right-1."""
        start = ((self._field_top + y) * self.width + self._field_left + left) * 3
        return self._pixels[start:start + (right - left) * 3]

    def find_colour(self, colour, top, bottom):
        """(x, y) of every drawing-area pixel of exactly this colour in rows top..bottom-1."""
        found = []
        for y in range(top, bottom):
            row = self.field_row(y)
            at = row.find(colour)
            while at != -1:
                if at % 3 == 0:
                    found.append((at // 3, y))
                at = row.find(colour, at + 1)
        return found


def paddle_left(frame):
    """The paddle picture's left edge, from the right end of its red band.

    The right end is always inside the drawing area, even with the paddle
    parked against the left side; None when no red band is found.
    """
    first_row = PADDLE_TOP + PADDLE_RED_ROWS[0]
    red = [x for x in range(FIELD_WIDTH) if frame.pixel(x, first_row) == RED]
    if not red:
        return None
    left = red[-1] - PADDLE_RED_COLUMNS[1]
    for row in PADDLE_RED_ROWS:
        for x in range(max(0, left + PADDLE_RED_COLUMNS[0]), red[-1] + 1):
            if frame.pixel(x, PADDLE_TOP + row) != RED:
                return None
    return left


def cyan_pixels(frame):
    """Every pure-cyan pixel of the drawing area.

    Pure cyan is the ball's colour; no brick of the first wall holds it, nor the paddle.
    """
    return frame.find_colour(CYAN, 0, FIELD_HEIGHT)


def ball_position(frame):
    """Top-left of the ball, or None when no whole ball shows.

    The ball's cyan disc touches all four sides of its 6 x 6 square, so the
    cyan pixels' bounding box is the ball. A screenshot taken while the ball is
    being moved may show parts of two balls or of none; it counts as no ball.
    """
    cyan = cyan_pixels(frame)
    xs = [x for x, _ in cyan]
    ys = [y for _, y in cyan]
    if len(cyan) < BALL_SIZE * 2:
        return None
    if max(xs) - min(xs) != BALL_SIZE - 1 or max(ys) - min(ys) != BALL_SIZE - 1:
        return None
    return min(xs), min(ys)


def brick_cell(frame, row, column):
    """The pixels of one brick cell of the wall, as RGB triples."""
    left = column * BRICK_WIDTH
    top = WALL_TOP + row * BRICK_HEIGHT
    cell = []
    for y in range(top, top + BRICK_HEIGHT):
        line = frame.field_row(y, left, left + BRICK_WIDTH)
        cell.extend(tuple(line[i:i + 3]) for i in range(0, len(line), 3))
    return cell


def first_wall(frame):
    """The pixels of every brick cell of the first wall's rows, row by row."""
    return [brick_cell(frame, row, column)
            for row in range(FIRST_WALL_ROWS) for column in range(COLUMNS)]
