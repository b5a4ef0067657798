// SPDX-License-Identifier: GPL-3.0-or-later
#include "judge/judge.h"

#include <gtest/gtest.h>

#include <ostream>

#include "board/memory_board.h"

namespace kvarnely {
namespace {

// Tests the verdict on a board: a player's line comes first, then a computer's line, then a full
// board, and otherwise there is none. The table builds boards from text, and a separate test sets
// the enabled flags against the pictures to show which of the two decides fullness.
struct JudgeCase {
    const char* name;
    const char* cells;
    Verdict verdict;
};

void PrintTo(const JudgeCase& c, std::ostream* os) {
    *os << c.name;
}

class Judge : public ::testing::TestWithParam<JudgeCase> {};

TEST_P(Judge, FindsTheFirstOutcomeInOrder) {
    EXPECT_EQ(judge(MemoryBoard(GetParam().cells)), GetParam().verdict);
}

// The text runs down the columns, so "XXXOO...." is a line in the left column and "OXXO..O.X" one
// along the top row, cells 0, 3 and 6.
INSTANTIATE_TEST_SUITE_P(
    Boards, Judge,
    ::testing::Values(JudgeCase{"empty", ".........", Verdict::None},
                      JudgeCase{"left_column", "XXXOO....", Verdict::PlayerLine},
                      JudgeCase{"antidiagonal", "..X.X.XOO", Verdict::PlayerLine},
                      JudgeCase{"computer_top_row", "OXXO..O.X", Verdict::ComputerLine},
                      JudgeCase{"player_line_beats_computer_line", "XXXOOO...",
                                Verdict::PlayerLine},
                      JudgeCase{"computer_line_listed_first_still_loses_to_player", "OOOXXX...",
                                Verdict::PlayerLine},
                      JudgeCase{"full_without_line", "XXOOOXXOX", Verdict::BoardFull},
                      JudgeCase{"full_with_player_line", "XXXOOXXOO", Verdict::PlayerLine},
                      JudgeCase{"two_marks_and_a_gap", "XX.OO....", Verdict::None}),
    [](const auto& info) { return std::string(info.param.name); });

// Fullness is read from the enabled flags, not from the pictures.
TEST(Judge, FullBoardIsReadFromEnabledFlags) {
    // Neither text holds a line, so the verdict depends on cell 8's flag alone: disabled while
    // empty gives a full board, enabled while marked gives none.
    MemoryBoard emptyButDisabled("XXOOOXXO.");
    emptyButDisabled.setCellEnabled(8, false);
    EXPECT_EQ(judge(emptyButDisabled), Verdict::BoardFull);

    MemoryBoard markedButEnabled("XXOOOXXOX");
    markedButEnabled.setCellEnabled(8, true);
    EXPECT_EQ(judge(markedButEnabled), Verdict::None);
}

}  // namespace
}  // namespace kvarnely
