// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "board/board.h"

namespace kvarnely {

// When the player holds cells a and b, take t. Only the player's marks are ever looked at.
struct BlockingRule {
    CellIndex a;
    CellIndex b;
    CellIndex t;
};

// Tried in this order, first match wins: for each of the columns, then the rows, the bottom/right
// cell, then the middle, then the top/left; then the two diagonals, three rules each.
inline constexpr std::array<BlockingRule, 24> kBlockingRules{{
    {0, 1, 2}, {3, 4, 5}, {6, 7, 8},  // columns: bottom cell
    {0, 2, 1}, {3, 5, 4}, {6, 8, 7},  // columns: middle cell
    {1, 2, 0}, {4, 5, 3}, {7, 8, 6},  // columns: top cell
    {0, 3, 6}, {1, 4, 7}, {2, 5, 8},  // rows: right cell
    {0, 6, 3}, {1, 7, 4}, {2, 8, 5},  // rows: middle cell
    {3, 6, 0}, {4, 7, 1}, {5, 8, 2},  // rows: left cell
    {0, 4, 8}, {0, 8, 4}, {4, 8, 0},  // diagonal from top left
    {2, 4, 6}, {2, 6, 4}, {4, 6, 2},  // diagonal from top right
}};

}  // namespace kvarnely
