#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/playfield.h"
#include "support/counting_view.h"
#include "support/fake_game.h"

namespace zidolom {
namespace {

constexpr uint32_t kBall = 0xFF00FFFFu;
constexpr uint32_t kPaddle = 0xFFC00000u;
constexpr uint32_t kBlack = Playfield::kBlack;
constexpr uint32_t kNone = Playfield::kNoStamp;

// A 620 x 416 drawing area with a 6 px ball and a 34 x 6 paddle.
class SpriteDrawing : public ::testing::Test {
  protected:
    void SetUp() override {
        Pictures pictures = solidPictures();
        field.setSprites(pictures.ball, pictures.paddle);
        field.setDrawingArea(620, 416);
        field.createSlots(31, 23);
    }

    // Counts the pixels of a rectangle that hold the given stamp.
    int count(int x, int y, int w, int h, uint32_t stamp) const {
        int n = 0;
        for (int row = y; row < y + h; ++row)
            for (int col = x; col < x + w; ++col) n += field.stampAt(col, row) == stamp;
        return n;
    }

    // Must stay above field, because members are built in the order of declaration and field is
    // constructed from view.
    CountingView view;
    Playfield field{view};
};

TEST_F(SpriteDrawing, MoveBallBlackensTheOldSquareAndStampsTheNewOne) {
    field.MoveBall(100, 100);
    // The move is 3 right and 2 up, so the old and new squares share columns 103 to 105 and rows
    // 100 to 103. Those 12 pixels show the ball and the other 24 of the old square turn black.
    field.MoveBall(103, 98);
    EXPECT_EQ(count(103, 98, 6, 6, kBall), 36);
    // The old square is black except where the new one covers it.
    EXPECT_EQ(count(100, 100, 6, 6, kBlack), 36 - 3 * 4);
    EXPECT_EQ(field.picBall().left, 103);
    EXPECT_EQ(field.picBall().top, 98);
}

TEST_F(SpriteDrawing, MoveBallToItsOwnPlaceLeavesItVisible) {
    field.MoveBall(50, 60);
    // Holds if the old square is blackened before the new one is stamped; the other order would
    // leave the ball black.
    field.MoveBall(50, 60);
    EXPECT_EQ(count(50, 60, 6, 6, kBall), 36);
}

TEST_F(SpriteDrawing, EraseBallBlackensASquareAndMovesNothing) {
    field.MoveBall(10, 10);
    field.EraseBall(10, 10);
    EXPECT_EQ(count(10, 10, 6, 6, kBlack), 36);
    EXPECT_EQ(field.picBall().left, 10);
    field.EraseBall(300, 200);
    EXPECT_EQ(count(300, 200, 6, 6, kBlack), 36);
    // The rectangle reaches one pixel past the erased square on each side, so a count of 36 shows
    // that nothing around it turned black.
    EXPECT_EQ(count(299, 199, 8, 8, kBlack), 36);
}

TEST_F(SpriteDrawing, MovePaddleLeavesBackgroundWhereItWas) {
    field.MovePaddle(209, 402);
    field.MovePaddle(213, 402);
    EXPECT_EQ(count(213, 402, 34, 6, kPaddle), 34 * 6);
    // The strip it left is repainted: background again, no stamp.
    EXPECT_EQ(count(209, 402, 4, 6, kNone), 4 * 6);
    EXPECT_EQ(field.picPaddle().left, 213);
}

TEST_F(SpriteDrawing, StampsAreClippedAtTheDrawingAreaEdges) {
    field.MovePaddle(-5, 402);
    EXPECT_EQ(count(0, 402, 29, 6, kPaddle), 29 * 6);
    // The right edge would be 587 + 34 = 621 and the bottom 412 + 6 = 418, so one column and two
    // rows fall outside 620 x 416.
    field.MovePaddle(587, 412);
    EXPECT_EQ(count(587, 412, 33, 4, kPaddle), 33 * 4);
    field.MoveBall(-3, -3);
    EXPECT_EQ(count(0, 0, 3, 3, kBall), 9);
    field.EraseBall(618, 414);
    EXPECT_EQ(count(618, 414, 2, 2, kBlack), 4);
    for (const Rect& area : view.changed) {
        EXPECT_GE(area.left, 0);
        EXPECT_GE(area.top, 0);
        EXPECT_LE(area.left + area.width, 620);
        EXPECT_LE(area.top + area.height, 416);
    }
}

TEST_F(SpriteDrawing, ShowingHidingOrMovingABrickClearsTheStampsInItsCell) {
    field.moveBrick(0, 0, 23);
    field.MoveBall(5, 30);
    field.showBrick(0, true);
    EXPECT_EQ(count(5, 30, 6, 6, kNone), 36);

    field.MoveBall(5, 30);
    field.showBrick(0, false);
    EXPECT_EQ(count(5, 30, 6, 6, kNone), 36);

    field.showBrick(0, true);
    field.MoveBall(40, 30);
    // The new cell spans columns 31 to 61 and rows 23 to 45, which takes in the whole ball square
    // at 40, 30.
    field.moveBrick(0, 31, 23);
    EXPECT_EQ(count(40, 30, 6, 6, kNone), 36);
}

TEST_F(SpriteDrawing, AStampOutsideTheCellSurvivesABrickRepaint) {
    field.moveBrick(0, 0, 23);
    // The cell ends at row 45, so the ball at row 60 lies below it.
    field.MoveBall(40, 60);
    field.showBrick(0, true);
    EXPECT_EQ(count(40, 60, 6, 6, kBall), 36);
}

// A paddle move is a black stamp where it was, its old place repainted and
// the new stamp: whatever is written to get there, every pixel and every
// region told to the view come out as those three steps give them.
TEST_F(SpriteDrawing, AMovingPaddleLeavesWhatBlackRepaintAndStampWouldLeave) {
    const auto clip = [](Rect area) {
        const int left = std::clamp(area.left, 0, 620);
        const int top = std::clamp(area.top, 0, 416);
        return Rect{left, top, std::clamp(area.left + area.width, left, 620) - left,
                    std::clamp(area.top + area.height, top, 416) - top};
    };
    std::vector<uint32_t> expected(620 * 416, kNone);
    const auto paint = [&](Rect area, uint32_t stamp) {
        area = clip(area);
        for (int y = area.top; y < area.top + area.height; ++y)
            for (int x = area.left; x < area.left + area.width; ++x) expected[y * 620 + x] = stamp;
    };
    const std::pair<int, int> places[] = {{209, 402}, {213, 402}, {209, 402}, {209, 402},
                                          {-3, 402},  {-7, 402},  {589, 402}, {593, 402},
                                          {200, 380}, {201, 382}, {260, 382}, {227, 382}};
    Rect at{0, 0, 34, 6};
    for (const auto& [x, y] : places) {
        view.changed.clear();
        field.MovePaddle(x, y);
        const Rect moved{x, y, 34, 6};
        const bool moves = x != at.left || y != at.top;
        paint(at, moves ? kNone : kBlack);
        paint(moved, kPaddle);
        std::vector<Rect> told = {clip(at)};
        if (moves) told.insert(told.end(), {clip(at), clip(moved)});
        told.push_back(clip(moved));
        ASSERT_EQ(view.changed.size(), told.size()) << x << "," << y;
        for (std::size_t i = 0; i < told.size(); ++i) {
            EXPECT_EQ(std::tie(view.changed[i].left, view.changed[i].top, view.changed[i].width,
                               view.changed[i].height),
                      std::tie(told[i].left, told[i].top, told[i].width, told[i].height))
                << x << "," << y << " region " << i;
        }
        int wrong = 0;
        for (int row = 0; row < 416; ++row)
            for (int col = 0; col < 620; ++col)
                wrong += field.stampAt(col, row) != expected[row * 620 + col];
        EXPECT_EQ(wrong, 0) << "after moving to " << x << "," << y;
        at = moved;
    }
}

TEST_F(SpriteDrawing, ReportsOnlySpriteSizedRegions) {
    field.MoveBall(100, 100);
    // Drops the report of the first move, so that the two counted below are the old and the new
    // square of the second.
    view.changed.clear();
    field.MoveBall(104, 97);
    ASSERT_EQ(view.changed.size(), 2u);
    for (const Rect& area : view.changed) {
        EXPECT_EQ(area.width, 6);
        EXPECT_EQ(area.height, 6);
    }
}

}  // namespace
}  // namespace zidolom
