#!/usr/bin/env python3
"""Draws the game's pictures and synthesises its four cue sounds into assets/.

Run from the repository root: python3 tools/make_assets.py
Everything is computed, nothing is random, so every run writes the same bytes.
"""

import math
import os
import struct
import wave
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
PICTURES = os.path.join(ROOT, "assets", "pictures")
SOUNDS = os.path.join(ROOT, "assets", "sounds")

BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
CYAN = (0, 255, 255)
DARK_CYAN = (0, 128, 128)
RED = (255, 0, 0)
DARK_RED = (128, 0, 0)
GREY = (128, 128, 128)
SILVER = (192, 192, 192)


# ---------------------------------------------------------------- PNG output


class Canvas:
    """An opaque RGB picture: the game never shows a transparent pixel."""

    def __init__(self, width, height, colour=BLACK):
        self.width = width
        self.height = height
        self.pixels = [[colour] * width for _ in range(height)]

    def set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def get(self, x, y):
        return self.pixels[y][x]

    def fill_rect(self, x0, y0, x1, y1, colour):
        """Fills the pixels x0..x1-1, y0..y1-1."""
        for y in range(y0, y1):
            for x in range(x0, x1):
                self.set(x, y, colour)

    def png_bytes(self):
        raw = bytearray()
        for row in self.pixels:
            raw.append(0)  # filter type None
            for r, g, b in row:
                raw += bytes((r, g, b))
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) +
                png_chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + png_chunk(b"IEND", b""))


def png_chunk(kind, data):
    crc = zlib.crc32(kind + data) & 0xFFFFFFFF
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", crc)


def save_png(canvas, name):
    with open(os.path.join(PICTURES, name), "wb") as out:
        out.write(canvas.png_bytes())


# ---------------------------------------------------------------- colour helpers


def mix(a, b, t):
    t = min(1.0, max(0.0, t))
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def from_hsv(hue, saturation, value):
    """hue in degrees; returns 8-bit RGB."""
    h = (hue % 360.0) / 60.0
    c = value * saturation
    x = c * (1.0 - abs(h % 2.0 - 1.0))
    m = value - c
    r, g, b = [(c, x, 0), (x, c, 0), (0, c, x), (0, x, c), (x, 0, c), (c, 0, x)][int(h) % 6]
    return tuple(round((v + m) * 255) for v in (r, g, b))


# ---------------------------------------------------------------- shapes and paints
#
# A scene is a list of (shape, paint) layers, bottom first. A shape tells whether a
# point lies inside it; a paint gives the colour at a point. Points are real
# picture coordinates, pixel (x, y) covering [x, x+1) x [y, y+1).


def everywhere():
    return lambda x, y: True


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x < x1 and y0 <= y < y1


def polygon(points):
    def inside(x, y):
        hit = False
        j = len(points) - 1
        for i, (xi, yi) in enumerate(points):
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                hit = not hit
            j = i
        return hit

    return inside


def subtract(shape, hole):
    return lambda x, y: shape(x, y) and not hole(x, y)


def intersect(a, b):
    return lambda x, y: a(x, y) and b(x, y)


def solid(colour):
    return lambda x, y: colour


def vertical(top, bottom, y0, y1):
    return lambda x, y: mix(top, bottom, (y - y0) / (y1 - y0))


def radial(inner, outer, cx, cy, radius):
    return lambda x, y: mix(inner, outer, math.hypot(x - cx, y - cy) / radius)


def sparkle(cx, cy, arm):
    """A four-pointed star, the glint on something shiny."""
    w = arm / 4.0
    return polygon([(cx, cy - arm), (cx + w, cy - w), (cx + arm, cy), (cx + w, cy + w),
                    (cx, cy + arm), (cx - w, cy + w), (cx - arm, cy), (cx - w, cy - w)])


def render(width, height, scene, samples=4):
    """Paints the scene with samples x samples points per pixel, averaged."""
    canvas = Canvas(width, height)
    offsets = [(i + 0.5) / samples for i in range(samples)]
    for py in range(height):
        for px in range(width):
            total = [0, 0, 0]
            for oy in offsets:
                for ox in offsets:
                    colour = colour_at(scene, px + ox, py + oy)
                    for i in range(3):
                        total[i] += colour[i]
            canvas.set(px, py, tuple(round(t / samples**2) for t in total))
    return canvas


def colour_at(scene, x, y):
    for shape, paint in reversed(scene):
        if shape(x, y):
            return paint(x, y)
    return BLACK


def bevel(canvas, size):
    """Lightens the top and left edges and darkens the bottom and right ones,
    so neighbouring bricks of a wall stay apart."""
    for y in range(canvas.height):
        for x in range(canvas.width):
            edge = min(x, y, canvas.width - 1 - x, canvas.height - 1 - y)
            if edge >= size:
                continue
            strength = 0.55 - 0.15 * edge
            towards = WHITE if lit_side(canvas, x, y) else BLACK
            canvas.set(x, y, mix(canvas.get(x, y), towards, strength))
    return canvas


def lit_side(canvas, x, y):
    """True on the top and left strips; corners split along the diagonal."""
    from_right = canvas.width - 1 - x
    from_bottom = canvas.height - 1 - y
    return min(x, y) < min(from_right, from_bottom) or (x == from_right and y < from_bottom)


# ---------------------------------------------------------------- the three brick pictures


BRICK_W, BRICK_H = 84, 55


def sun_rays(cx, cy, count, length, half_angle):
    rays = []
    for i in range(count):
        a = 2 * math.pi * (i + 0.5) / count
        tip = (cx + length * math.cos(a), cy + length * math.sin(a))
        left = (cx + 14 * math.cos(a - half_angle), cy + 14 * math.sin(a - half_angle))
        right = (cx + 14 * math.cos(a + half_angle), cy + 14 * math.sin(a + half_angle))
        rays.append(polygon([left, tip, right]))
    return rays


def sun_scene():
    """A laughing sun on a red-hot sky: the wall's own brick picture."""
    cx, cy = 42, 28
    scene = [(everywhere(), radial((255, 120, 0), (150, 10, 40), cx, cy, 52))]
    for ray in sun_rays(cx, cy, 12, 44, 0.22):
        scene.append((ray, solid((255, 215, 40))))
    mouth_cut = rect(0, 30, BRICK_W, BRICK_H)
    scene += [
        (ellipse(cx, cy, 21.5, 20.5), solid((150, 60, 0))),
        (ellipse(cx, cy, 20, 19), radial((255, 250, 150), (255, 170, 0), cx - 7, cy - 8, 30)),
        (ellipse(29.5, 33, 4.5, 3.2), solid((255, 120, 70))),
        (ellipse(54.5, 33, 4.5, 3.2), solid((255, 120, 70))),
        (ellipse(35, 22, 3.4, 5), solid((60, 20, 0))),
        (ellipse(49, 22, 3.4, 5), solid((60, 20, 0))),
        (ellipse(34, 20.5, 1.2, 1.4), solid(WHITE)),
        (ellipse(48, 20.5, 1.2, 1.4), solid(WHITE)),
        (intersect(subtract(ellipse(cx, 29, 12, 12), ellipse(cx, 27.5, 9, 8.5)), mouth_cut),
         solid((120, 20, 0))),
    ]
    return scene


def lady_scene():
    """A dark-haired lady in a golden dress against a violet curtain."""
    hair = (45, 20, 25)
    skin = (252, 205, 165)
    return [
        (everywhere(), vertical((225, 50, 170), (80, 10, 110), 0, BRICK_H)),
        (ellipse(42, 26, 21, 24), radial((110, 55, 40), hair, 34, 12, 26)),
        (rect(21, 26, 63, 50), solid(hair)),
        (ellipse(42, 62, 36, 17), vertical((255, 225, 80), (200, 120, 0), 45, 62)),
        (polygon([(34, 45), (50, 45), (42, 54)]), solid((200, 20, 60))),
        (rect(37, 36, 47, 47), solid((225, 160, 125))),
        (ellipse(42, 26, 12.5, 14.5), radial(skin, (225, 150, 115), 39, 22, 17)),
        (ellipse(42, 13, 15, 7.5), radial((110, 55, 40), hair, 36, 9, 14)),
        (ellipse(36.5, 25, 2.6, 3), solid((30, 30, 90))),
        (ellipse(47.5, 25, 2.6, 3), solid((30, 30, 90))),
        (ellipse(35.6, 24, 0.9, 0.9), solid(WHITE)),
        (ellipse(46.6, 24, 0.9, 0.9), solid(WHITE)),
        (ellipse(34, 30.5, 2.8, 1.8), solid((245, 150, 150))),
        (ellipse(50, 30.5, 2.8, 1.8), solid((245, 150, 150))),
        (ellipse(42, 34, 4.6, 2.2), solid((215, 15, 55))),
        (ellipse(26, 34, 2, 2), solid((255, 240, 120))),
        (ellipse(58, 34, 2, 2), solid((255, 240, 120))),
    ]


def gem_scene():
    """A cut emerald with its facets catching the light."""
    left, right, top, girdle, point = 14, 70, 5, 19, 51
    table_l, table_r = 29, 55
    inner_l, inner_r = 33, 51
    mid = 42
    return [
        (everywhere(), radial((70, 170, 70), (5, 45, 20), mid, 26, 50)),
        (polygon([(left - 3, girdle), (table_l - 1, top - 3), (table_r + 1, top - 3),
                  (right + 3, girdle), (mid, point + 4)]), solid((0, 30, 10))),
        (polygon([(table_l, top), (table_r, top), (inner_r, girdle), (inner_l, girdle)]),
         vertical((210, 255, 190), (120, 235, 120), top, girdle)),
        (polygon([(left, girdle), (table_l, top), (inner_l, girdle)]), solid((60, 200, 90))),
        (polygon([(right, girdle), (table_r, top), (inner_r, girdle)]), solid((15, 120, 55))),
        (polygon([(left, girdle), (inner_l, girdle), (mid, point)]), solid((35, 165, 75))),
        (polygon([(inner_l, girdle), (inner_r, girdle), (mid, point)]),
         vertical((130, 240, 130), (40, 150, 70), girdle, point)),
        (polygon([(inner_r, girdle), (right, girdle), (mid, point)]), solid((5, 90, 40))),
        (sparkle(67, 9, 6), solid((255, 255, 210))),
        (sparkle(16, 41, 5), solid((255, 255, 210))),
        (sparkle(36, 10, 3), solid(WHITE)),
    ]


# ---------------------------------------------------------------- small hand-drawn sprites


def from_map(rows, colours):
    canvas = Canvas(len(rows[0]), len(rows))
    for y, row in enumerate(rows):
        for x, key in enumerate(row):
            canvas.set(x, y, colours[key])
    return canvas


def ball():
    return from_map(["KCCCCK",
                     "CWWCCC",
                     "CCCCCd",
                     "CCCCCd",
                     "CCCCdd",
                     "KCddCK"], {"K": BLACK, "W": WHITE, "C": CYAN, "d": DARK_CYAN})


def paddle():
    """Silver end caps on a red bar, lit from above."""
    body = 26
    rows = ["K" + "W" * 32 + "K",
            "WSSS" + "R" * body + "SSSG",
            "SSSS" + "R" * body + "SSSG",
            "SGGG" + "R" * body + "GGGG",
            "GGGG" + "r" * body + "GGGG",
            "KGGG" + "r" * body + "GGGK"]
    colours = {"K": BLACK, "W": WHITE, "S": SILVER, "G": GREY, "R": RED, "r": DARK_RED}
    return from_map(rows, colours)


def look2():
    canvas = Canvas(24, 12, BLACK)
    canvas.fill_rect(1, 1, 23, 11, CYAN)
    return canvas


# ---------------------------------------------------------------- window icon


ICON_ROWS = [(230, 30, 30), (255, 190, 0), (0, 220, 220)]
ICON_SIZES = (16, 32, 48, 64, 128, 256)


def icon(size):
    """A little wall, a ball on its way up and the paddle beneath it."""
    unit = size // 16
    # The light top edges of bricks and paddle grow with the icon.
    edge = max(1, unit // 4)
    canvas = Canvas(size, size, BLACK)
    for row, colour in enumerate(ICON_ROWS):
        top = unit * (1 + 3 * row)
        offset = 0 if row % 2 == 0 else 2 * unit
        for left in range(-offset, size, 5 * unit):
            canvas.fill_rect(max(left, 0), top, min(left + 4 * unit, size), top + 2 * unit, colour)
            if unit > 1:
                canvas.fill_rect(max(left, 0), top, min(left + 4 * unit, size), top + edge,
                                 mix(colour, WHITE, 0.5))
    draw_icon_ball(canvas, 9 * unit - unit // 2, 10 * unit - unit // 2, unit)
    canvas.fill_rect(4 * unit, 13 * unit, 11 * unit, 15 * unit - edge, RED)
    canvas.fill_rect(4 * unit, 15 * unit - edge, 11 * unit, 15 * unit, DARK_RED)
    if unit > 1:
        canvas.fill_rect(4 * unit, 13 * unit, 11 * unit, 13 * unit + edge, WHITE)
    return canvas


def draw_icon_ball(canvas, left, top, unit):
    """The big icons carry the game's own ball, enlarged with them; the small one a 2 x 2
    speck of it."""
    sprite = ball() if unit > 1 else from_map(["WC", "CC"], {"W": WHITE, "C": CYAN})
    scale = max(1, unit // 2)
    for y in range(sprite.height * scale):
        for x in range(sprite.width * scale):
            canvas.set(left + x, top + y, sprite.get(x // scale, y // scale))


# ---------------------------------------------------------------- About banner

FONT = {
    "Z": ["#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"],
    "I": [".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "M": ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
}
BANNER_W, BANNER_H = 400, 78
CELL = 8
GLYPH_ADVANCE = 6 * CELL


def banner():
    canvas = Canvas(BANNER_W, BANNER_H)
    for y in range(BANNER_H):
        for x in range(BANNER_W):
            canvas.set(x, y, banner_background(x, y))
    text = "ZIDOLOM"
    left = (BANNER_W - len(text) * GLYPH_ADVANCE + CELL) // 2
    top = (BANNER_H - 7 * CELL) // 2
    for shadow in (True, False):
        for i, letter in enumerate(text):
            draw_glyph(canvas, FONT[letter], left + i * GLYPH_ADVANCE, top, shadow)
    return canvas


def banner_background(x, y):
    """A sweep from deep blue to magenta, laid as a faint brick wall."""
    hue = 215 + 95 * x / BANNER_W
    value = 0.55 - 0.25 * abs(y - BANNER_H / 2) / (BANNER_H / 2)
    course = y // 13
    mortar = y % 13 == 0 or (x + (20 if course % 2 else 0)) % 40 == 0
    return from_hsv(hue, 0.85, value * (0.6 if mortar else 1.0))


def draw_glyph(canvas, rows, left, top, shadow):
    for gy, row in enumerate(rows):
        for gx, mark in enumerate(row):
            if mark != "#":
                continue
            x, y = left + gx * CELL, top + gy * CELL
            if shadow:
                canvas.fill_rect(x + 3, y + 3, x + CELL + 3, y + CELL + 3, (20, 0, 30))
            else:
                draw_block(canvas, x, y, mix((255, 245, 90), (255, 80, 20), gy / 6))


def draw_block(canvas, x, y, colour):
    canvas.fill_rect(x, y, x + CELL, y + CELL, colour)
    canvas.fill_rect(x, y, x + CELL, y + 1, mix(colour, WHITE, 0.6))
    canvas.fill_rect(x, y, x + 1, y + CELL, mix(colour, WHITE, 0.4))
    canvas.fill_rect(x, y + CELL - 1, x + CELL, y + CELL, mix(colour, BLACK, 0.45))
    canvas.fill_rect(x + CELL - 1, y, x + CELL, y + CELL, mix(colour, BLACK, 0.35))


# ---------------------------------------------------------------- cue sounds

RATE = 44100
PEAK = 0.5  # -6 dBFS
FADE_IN = 0.003
FADE_OUT = 0.006
SILENCE = 0.080  # the sound server may clip the end of a short sound; this is what it eats


def tone(duration, partials, decay, sweep):
    """partials: (frequency factor, amplitude); sweep: (start Hz, end Hz) of the base
    frequency, exponential; decay: time constant of the loudness in seconds."""
    start, end = sweep
    count = round(duration * RATE)
    samples = []
    phase = 0.0
    for n in range(count):
        t = n / RATE
        base = start * (end / start) ** (n / count)
        phase += 2 * math.pi * base / RATE
        level = math.exp(-t / decay) * envelope(n, count)
        samples.append(level * sum(a * math.sin(k * phase) for k, a in partials))
    return samples


def envelope(n, count):
    """Short linear fades at both ends so the cue starts and stops without a click."""
    rise = round(FADE_IN * RATE)
    fall = round(FADE_OUT * RATE)
    return min(1.0, n / rise, (count - 1 - n) / fall)


def save_wav(samples, name):
    scale = PEAK * 32767 / max(abs(s) for s in samples)
    pcm = [round(s * scale) for s in samples] + [0] * round(SILENCE * RATE)
    with wave.open(os.path.join(SOUNDS, name), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(struct.pack("<%dh" % len(pcm), *pcm))


CUES = {
    # ball lost: a falling, slightly reedy tone
    "2.dat": dict(duration=0.140, partials=[(1, 1.0), (2, 0.35), (3, 0.15)], decay=0.15,
                  sweep=(660.0, 196.0)),
    # wall: a soft, high blip, over almost at once
    "3.dat": dict(duration=0.030, partials=[(1, 1.0), (2, 0.1)], decay=0.010,
                  sweep=(2000.0, 1700.0)),
    # brick: a bright chime of two partials a fifth apart
    "4.dat": dict(duration=0.120, partials=[(1, 1.0), (1.5, 0.6)], decay=0.045,
                  sweep=(1318.5, 1318.5)),
    # paddle: a round, mid tone with a touch of octave
    "5.dat": dict(duration=0.070, partials=[(1, 1.0), (2, 0.2)], decay=0.035,
                  sweep=(440.0, 415.0)),
}


# ---------------------------------------------------------------- main


def main():
    os.makedirs(PICTURES, exist_ok=True)
    os.makedirs(SOUNDS, exist_ok=True)
    save_png(ball(), "ball.png")
    save_png(paddle(), "paddle.png")
    save_png(bevel(render(BRICK_W, BRICK_H, sun_scene()), 3), "brick.png")
    save_png(bevel(render(BRICK_W, BRICK_H, lady_scene()), 3), "look0.png")
    save_png(bevel(render(BRICK_W, BRICK_H, gem_scene()), 3), "look1.png")
    save_png(look2(), "look2.png")
    # 16 and 32 are the window's; every size is installed for the desktop's menus.
    for size in ICON_SIZES:
        save_png(icon(size), f"icon{size}.png")
    save_png(banner(), "banner.png")
    for name, cue in CUES.items():
        save_wav(tone(**cue), name)


if __name__ == "__main__":
    main()
