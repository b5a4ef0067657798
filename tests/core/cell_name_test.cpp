// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/cell_name.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "board/memory_board.h"

namespace kvarnely {
namespace {

TEST(CellName, SaysThePlaceAndTheMark) {
    const MemoryBoard board("X...O...");
    EXPECT_EQ(cellName(board, 0), "верхний левый: крестик");
    EXPECT_EQ(cellName(board, 4), "центр: нолик");
    EXPECT_EQ(cellName(board, 8), "нижний правый: пусто");
    EXPECT_EQ(cellName(board, 3), "верхний средний: пусто");  // cells run down the columns
}

TEST(CellName, NineDifferentNames) {
    const MemoryBoard board;
    std::set<std::string> names;
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        names.insert(cellName(board, cell));
    }
    EXPECT_EQ(names.size(), 9U);
}

}  // namespace
}  // namespace kvarnely
