// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "board/memory_board.h"
#include "fakes.h"
#include "game/board_window.h"

namespace kvarnely {
namespace {

using testing::RecordingHost;
using testing::ScriptedRandom;

// One position with the exact board expected after a single reply. The level is not owned, while
// the draws are stored in the row itself.
struct ReplyCase {
    const char* name;
    const Level* level;
    // Nine characters, three for each column from the left: "XX......." has X in the top two cells
    // of the left column, so the block is cell 2.
    const char* before;  // cell order, see MemoryBoard
    const char* after;
    // One value for each draw, rejected draws included, in the order they are taken.
    std::vector<float> values;  // what the draws, if any, will take
};

void PrintTo(const ReplyCase& c, std::ostream* os) {
    *os << c.name;
}

// GoogleTest appends this to the test name, so case names use letters, digits and underscores only
// and must differ within one suite. The same name may return under another suite prefix.
std::string caseName(const ::testing::TestParamInfo<ReplyCase>& info) {
    return info.param.name;
}

// The computer's move as the click calls it: flags set, the player's cell in Label1.
class ComputerReply : public ::testing::TestWithParam<ReplyCase> {};

// The window is built straight on the position and wer() is called without Form_Load or a click,
// so the text in before must already contain the player's latest X.
TEST_P(ComputerReply, TakesTheExpectedCell) {
    const ReplyCase& c = GetParam();
    MemoryBoard board(c.before);
    RecordingHost host;
    ScriptedRandom random(c.values);
    BoardVariables vars{0, true, true};
    BoardWindow window(*c.level, board, host, random, vars);
    // The reply alone must not end the game. One Novice row even starts with X on cells 2, 4 and 6
    // and still expects GoesOn.
    EXPECT_EQ(window.wer(), Game::GoesOn);
    // Comparing the whole board catches a change to any other cell as well as a reply in the wrong
    // place.
    EXPECT_EQ(board.cells(), c.after);
    // All scripted draws must be used up. For rows with kNone this proves that the reply came from
    // a rule, since even one draw would make the counts differ.
    EXPECT_EQ(random.taken(), c.values.size());
    EXPECT_TRUE(host.messages.empty());
}

// Marks the rows whose reply must be found without drawing.
const std::vector<float> kNone;
// A single draw that lands on cell 7, which is free in each row that uses it.
const std::vector<float> kDraw7 = testing::valuesFor({7});

// The rows fix the order of choice: blocking rules, then the centre, then draws. When two blocks
// are possible, the rule order decides: in "X.O.O.X.X" cell 7 closes 6, 7, 8 and cell 3 closes 0,
// 3, 6, and cell 7 is expected. In ".XXOO...X" cell 5 would complete 3, 4, 5, yet the reply goes
// to cell 0. With X in the centre, draws of 4, 4 and 7 show that a taken cell is rejected and
// drawn again, even when it repeats.
INSTANTIATE_TEST_SUITE_P(
    Specialist, ComputerReply,
    ::testing::Values(
        ReplyCase{"rule1_blocks_left_column", &kSpecialist, "XX..O....", "XXO.O....", kNone},
        ReplyCase{"rule6_beats_rule13", &kSpecialist, "X.O.O.X.X", "X.O.O.XOX", kNone},
        ReplyCase{"blocks_rather_than_completing_its_own_line", &kSpecialist, ".XXOO...X",
                  "OXXOO...X", kNone},
        ReplyCase{"a_blocked_line_triggers_nothing_so_centre", &kSpecialist, "XXO......",
                  "XXO.O....", kNone},
        ReplyCase{"centre_rules_apply_on_this_level", &kSpecialist, "O..XX....", "O..XXO...",
                  kNone},
        ReplyCase{"diagonal_through_centre", &kSpecialist, "X.O.X....", "X.O.X...O", kNone},
        ReplyCase{"opening_in_a_corner_takes_centre", &kSpecialist, "X........", "X...O....",
                  kNone},
        ReplyCase{"opening_on_an_edge_takes_centre", &kSpecialist, ".X.......", ".X..O....", kNone},
        ReplyCase{"opening_in_centre_draws_until_empty", &kSpecialist, "....X....", "....X..O.",
                  testing::valuesFor({4, 4, 7})}),
    caseName);

// Only the rules of the four lines that avoid the centre can apply when it holds a nought.
INSTANTIATE_TEST_SUITE_P(
    Professional, ComputerReply,
    ::testing::Values(
        ReplyCase{"rule1", &kProfessional, "XX..O....", "XXO.O....", kNone},
        ReplyCase{"rule3", &kProfessional, "....O.XX.", "....O.XXO", kNone},
        ReplyCase{"rule4", &kProfessional, "X.X.O....", "XOX.O....", kNone},
        ReplyCase{"rule6", &kProfessional, "....O.X.X", "....O.XOX", kNone},
        ReplyCase{"rule7", &kProfessional, ".XX.O....", "OXX.O....", kNone},
        ReplyCase{"rule9", &kProfessional, "....O..XX", "....O.OXX", kNone},
        ReplyCase{"rule10", &kProfessional, "X..XO....", "X..XO.O..", kNone},
        ReplyCase{"rule12", &kProfessional, "..X.OX...", "..X.OX..O", kNone},
        ReplyCase{"rule13", &kProfessional, "X...O.X..", "X..OO.X..", kNone},
        ReplyCase{"rule15", &kProfessional, "..X.O...X", "..X.OO..X", kNone},
        ReplyCase{"rule16", &kProfessional, "...XO.X..", "O..XO.X..", kNone},
        ReplyCase{"rule18", &kProfessional, "....OX..X", "..O.OX..X", kNone},
        ReplyCase{"rule4_with_computer_beside", &kProfessional, "X.X.OO...", "XOX.OO...", kNone},
        ReplyCase{"rule6_beats_rule13", &kProfessional, "XO..OOX.X", "XO..OOXOX", kNone},
        ReplyCase{"no_centre_step_first_reply_draws", &kProfessional, "X...O....", "X...O..O.",
                  testing::valuesFor({0, 4, 7})},
        ReplyCase{"diagonal_through_centre_draws", &kProfessional, "X...O...X", "X...O..OX",
                  kDraw7},
        ReplyCase{"antidiagonal_through_centre_draws", &kProfessional, "..X.O.X..", "..X.O.XO.",
                  kDraw7},
        ReplyCase{"middle_row_through_centre_draws", &kProfessional, ".X..O..X.", ".X..O..XO",
                  testing::valuesFor({8})}),
    caseName);

// This level is expected to use draws alone. With "XX......." the block at cell 2 and the centre
// are both free, yet the reply is the drawn cell 7. In the last row 0, 4 and 7 are taken, so three
// draws are thrown away before 8 is accepted, and the script needs all four values.
INSTANTIATE_TEST_SUITE_P(
    Novice, ComputerReply,
    ::testing::Values(ReplyCase{"never_blocks", &kNovice, "XX.......", "XX.....O.", kDraw7},
                      ReplyCase{"never_takes_centre_by_choice", &kNovice, "X........", "X......O.",
                                kDraw7},
                      ReplyCase{"draws_until_it_hits_the_one_empty_cell", &kNovice, "XOXOXOXO.",
                                "XOXOXOXOO", testing::valuesFor({0, 4, 7, 8})}),
    caseName);

}  // namespace
}  // namespace kvarnely
