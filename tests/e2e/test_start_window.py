"""What a player sees right after the game starts."""

import os

from zidolom_testing import e2e_case
from zidolom_testing.frame import (BLACK, CLIENT_WIDTH, COLUMNS, FIELD_BOX_HEIGHT, FIELD_BOX_LEFT,
                                   FIELD_BOX_TOP, FIELD_BOX_WIDTH, FIELD_HEIGHT, FIELD_WIDTH,
                                   FIRST_WALL_BOTTOM, FIRST_WALL_ROWS, PADDLE_TOP, PADDLE_WIDTH,
                                   START_PADDLE_LEFT, WALL_TOP, brick_cell, cyan_pixels,
                                   paddle_left)
from zidolom_testing.game_window import CAPTION


class StartWindowTest(e2e_case.SharedGameTestCase):

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.frame = cls.game.settled_shot()
        e2e_case.keep_shot(cls, cls.game, "start")
        destination = os.environ.get("ZIDOLOM_SCREENSHOT_OUT")
        if destination:
            cls.game.save_png(destination)

    def test_caption_and_client_size(self):
        self.assertEqual(self.game.window_name(self.game.window_id), CAPTION)
        self.assertEqual(self.frame.width, CLIENT_WIDTH)
        self.assertGreater(self.frame.client_top, 0, "no room for the menu bar")

    def test_playfield_box_sits_at_its_place(self):
        right = FIELD_BOX_LEFT + FIELD_BOX_WIDTH
        bottom = FIELD_BOX_TOP + FIELD_BOX_HEIGHT
        middle_y = FIELD_BOX_TOP + FIELD_BOX_HEIGHT * 3 // 4
        edges = {
            "left": ((FIELD_BOX_LEFT - 1, middle_y), (FIELD_BOX_LEFT, middle_y)),
            "right": ((right, middle_y), (right - 1, middle_y)),
            "top": ((100, FIELD_BOX_TOP - 1), (100, FIELD_BOX_TOP)),
            "bottom": ((300, bottom), (300, bottom - 1)),
        }
        for edge, (outside, border) in edges.items():
            with self.subTest(edge=edge):
                self.assertNotEqual(self.frame.client_pixel(*outside), BLACK)
                self.assertEqual(self.frame.client_pixel(*border), BLACK)

    def test_playfield_is_black_where_no_brick_stands(self):
        black_row = bytes(FIELD_WIDTH * 3)
        for y in [*range(WALL_TOP), *range(FIRST_WALL_BOTTOM, PADDLE_TOP),
                  *range(PADDLE_TOP + 6, FIELD_HEIGHT)]:
            self.assertEqual(self.frame.field_row(y), black_row, f"row {y} is not black")
        paddle = range(START_PADDLE_LEFT, START_PADDLE_LEFT + PADDLE_WIDTH)
        for y in range(PADDLE_TOP, PADDLE_TOP + 6):
            beside = [x for x in range(FIELD_WIDTH)
                      if x not in paddle and self.frame.pixel(x, y) != BLACK]
            self.assertEqual(beside, [], f"row {y} has stray pixels beside the paddle")

    def test_first_wall_has_six_rows_of_bricks(self):
        for row in range(FIRST_WALL_ROWS):
            for column in range(COLUMNS):
                cell = brick_cell(self.frame, row, column)
                lit = sum(1 for colour in cell if colour != BLACK)
                with self.subTest(row=row, column=column):
                    self.assertGreater(lit, len(cell) * 3 // 4)
                    self.assertGreater(len(set(cell)), 20, "a brick shows its picture, not a fill")

    def test_paddle_at_start_and_no_ball(self):
        self.assertEqual(paddle_left(self.frame), START_PADDLE_LEFT)
        self.assertEqual(cyan_pixels(self.frame), [])


if __name__ == "__main__":
    e2e_case.main()
