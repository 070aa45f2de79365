#pragma once

#include <cstdint>

#include "engine/playfield.h"

namespace zidolom {

constexpr int kColumns = 20;
constexpr int kMaxRows = 14;
constexpr int16_t kBallsPerGame = 5;

// The wall after one of depth rows: 6 rows deeper, at most 14.
constexpr int16_t nextWallRows(int16_t rows) {
    return rows < kMaxRows ? static_cast<int16_t>(rows + 6 > kMaxRows ? kMaxRows : rows + 6) : rows;
}

// A brick in row r of a wall of R rows is worth R - r; the whole wall this.
constexpr int32_t wallPoints(int rows) {
    return 10 * rows * (rows + 1);
}

// The look given to row r of a wall of R rows, or the kept picture for its last two rows.
constexpr bool rowGetsLook(int row, int rows) {
    return row < rows - 2;
}
constexpr Picture lookOfRow(int row) {
    return static_cast<Picture>(1 + (row / 2) % 3);
}

}  // namespace zidolom
