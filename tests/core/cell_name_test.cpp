// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/cell_name.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace kvarnely {
namespace {

// Checks the Russian name of a cell, its place followed by its mark.
TEST(CellName, SaysThePlaceAndTheMark) {
    EXPECT_EQ(cellName(0, markOfImage(Image::Cross)), "верхний левый: крестик");
    EXPECT_EQ(cellName(4, markOfImage(Image::Nought)), "центр: нолик");
    EXPECT_EQ(cellName(8, Mark::Empty), "нижний правый: пусто");
    EXPECT_EQ(cellName(3, Mark::Empty), "верхний средний: пусто");  // cells run down the columns
}

TEST(CellName, NineDifferentNames) {
    // A set drops duplicates, so two cells sharing a name would leave fewer than nine. The mark is
    // the same throughout: the places alone must differ.
    std::set<std::string> names;
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        names.insert(cellName(cell, Mark::Empty));
    }
    EXPECT_EQ(names.size(), 9U);
}

}  // namespace
}  // namespace kvarnely
