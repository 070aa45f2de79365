"""Reads the text a window shows, as a person would: OCR of its screenshot.

Tesseract reads the picture with its Croatian model, four times enlarged, so
the game's small default font and its letters č, š, ž come out whole.
"""

import re
import subprocess

from .frame import Frame, parse_ppm
from .labels import BALLS_LABEL_LEFT, LABEL_ROWS, LABEL_WIDTH, SCORE_LABEL_LEFT

# Blank room around the text: tesseract misreads glyphs that touch the edge.
MARGIN = 12


def read_lines(ppm, region=None, light_on_dark=False):
    """The non-empty text lines of a window picture (PPM bytes), blanks squeezed.

    region is (left, top, width, height) in the picture; light_on_dark
    inverts the picture first, for white text on a dark ground.
    """
    steps = ["convert", "ppm:-"]
    left, top = 0, 0
    if region is not None:
        left, top, width, height = region
        steps += ["-crop", f"{width}x{height}+{left}+{top}", "+repage"]
    picture_width, _, pixels = parse_ppm(ppm)
    offset = (top * picture_width + left) * 3
    ground = "#%02x%02x%02x" % tuple(pixels[offset:offset + 3])
    steps += ["-bordercolor", ground, "-border", str(MARGIN)]
    if light_on_dark:
        steps += ["-negate"]
    steps += ["-scale", "400%", "-colorspace", "gray", "png:-"]
    enlarged = subprocess.run(steps, input=ppm, capture_output=True, check=True).stdout
    read = subprocess.run(["tesseract", "stdin", "stdout", "-l", "hrv", "--psm", "6"],
                          input=enlarged, capture_output=True, check=True).stdout
    lines = (re.sub(r"\s+", " ", line).strip() for line in read.decode().splitlines())
    return [line for line in lines if line]


def label_texts(game):
    """The score and balls-left labels as read off the game window."""
    ppm = game.window_ppm(game.window_id)
    top = Frame(ppm).client_top
    return tuple(" ".join(read_lines(ppm, (left, top, LABEL_WIDTH, LABEL_ROWS)))
                 for left in (SCORE_LABEL_LEFT, BALLS_LABEL_LEFT))
