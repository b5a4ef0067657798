// SPDX-License-Identifier: GPL-3.0-or-later
#include "opponent/draw.h"

#include <gtest/gtest.h>

#include <cmath>

#include "board/memory_board.h"
#include "fakes.h"

namespace kvarnely {
namespace {

using testing::ScriptedRandom;

// Tests how the computer draws a cell: turning a random number r into a cell, refusing a cell, and
// the generator behind r. A scripted source feeds exact values of r to the draw, which must leave
// the cell both in the caller's variable and as text in Label2. The real generator is then checked
// for range and repeatability and run through the same draw to count how often the cells come up.
struct DrawCase {
    float r;
    CellIndex cell;
};

void PrintTo(const DrawCase& c, std::ostream* os) {
    *os << "r=" << c.r;
}

// Exact single-precision boundaries: ties go to the even cell, so 0 and 8 come half as often.
class DrawRounding : public ::testing::TestWithParam<DrawCase> {};

TEST_P(DrawRounding, RoundsHalfToEven) {
    MemoryBoard board;
    ScriptedRandom random({GetParam().r});
    // Starts outside the board, so a draw that stores nothing fails even when the expected cell is
    // 0.
    std::int16_t computerCell = -1;
    drawRandomCell(board, random, computerCell);
    EXPECT_EQ(computerCell, GetParam().cell);
    EXPECT_EQ(board.labelText(MoveLabel::Label2), cellText(GetParam().cell));
}

// The draw behaves as r * 8 rounded: 3/16 gives 1.5, a tie that goes to 2, while the next float
// below it still gives 1.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, DrawRounding,
    ::testing::Values(DrawCase{0.0f, 0}, DrawCase{1.0f / 16, 0},
                      DrawCase{std::nextafter(1.0f / 16, 1.0f), 1},
                      DrawCase{std::nextafter(3.0f / 16, 0.0f), 1}, DrawCase{3.0f / 16, 2},
                      DrawCase{5.0f / 16, 2}, DrawCase{std::nextafter(5.0f / 16, 1.0f), 3},
                      DrawCase{7.0f / 16, 4}, DrawCase{9.0f / 16, 4}, DrawCase{11.0f / 16, 6},
                      DrawCase{13.0f / 16, 6}, DrawCase{std::nextafter(15.0f / 16, 0.0f), 7},
                      DrawCase{15.0f / 16, 8}, DrawCase{std::nextafter(1.0f, 0.0f), 8}));

TEST(DrawAcceptance, RejectsMarkedCellsAndThePlayersLastCell) {
    MemoryBoard board("XO.......");
    board.setLabelText(MoveLabel::Label1, "0");
    EXPECT_TRUE(drawRejected(board, 0));   // the player's mark
    EXPECT_TRUE(drawRejected(board, 1));   // the computer's mark
    EXPECT_FALSE(drawRejected(board, 2));  // empty, and Label2 still empty
    board.setLabelText(MoveLabel::Label2, "0");
    // The text test alone: Label2 repeating Label1 rejects even an empty cell.
    EXPECT_TRUE(drawRejected(board, 2));
}

TEST(Generator, StartsFromTheSameStateAndStaysInRange) {
    Generator first;
    Generator second;
    for (int i = 0; i < 10000; ++i) {
        const float r = first.next();
        ASSERT_EQ(r, second.next());
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        // 24 bits: every value times 2^24 is a whole number.
        ASSERT_EQ(std::floor(r * 0x1p24f), r * 0x1p24f);
    }
}

TEST(Generator, SpreadsDrawsAsTheRoundingPredicts) {
    Generator random;
    MemoryBoard board;
    std::array<int, kCellCount> counts{};
    // Cells 0 and 8 are expected 10000 times and the other seven 20000 times, with 500 and 1000
    // allowed either way. A new Generator repeats its sequence, so the counts do not vary from run
    // to run.
    constexpr int kDraws = 160000;
    std::int16_t cell = 0;
    for (int i = 0; i < kDraws; ++i) {
        drawRandomCell(board, random, cell);
        ++counts[cell];
    }
    for (CellIndex c = 0; c < kCellCount; ++c) {
        const double expected = (c == 0 || c == 8) ? kDraws / 16.0 : kDraws / 8.0;
        EXPECT_NEAR(counts[c], expected, expected * 0.05) << "cell " << c;
    }
}

}  // namespace
}  // namespace kvarnely
