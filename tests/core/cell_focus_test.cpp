// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/cell_focus.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "board/board_window.h"
#include "board/memory_board.h"
#include "fakes.h"

namespace kvarnely {
namespace {

// Checks where each key takes the focus and which presses become a click. A table row puts the
// focus on a cell, presses one key against a given board, and compares the returned cell and the
// new focus. The later tests look at the starting cell and send keys through a whole BoardWindow,
// where a click from the keyboard plays a turn and its reply.
struct KeyCase {
    const char* name;
    // May be shorter than nine characters: "X" is a cross on cell 0 with the rest empty, and "" is
    // an empty board.
    const char* cells;
    CellIndex start;
    BoardKey key;
    CellIndex focus;                 // where the focus is afterwards
    // Empty for keys that only move the focus, and for Space or Return on a marked cell.
    std::optional<CellIndex> click;  // the cell the key clicks, if any
};

// GoogleTest prints a failing row through this, by its name.
std::ostream& operator<<(std::ostream& out, const KeyCase& c) {
    return out << c.name;
}

class KeyTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyTable, MovesTheFocusOrClicks) {
    const KeyCase& c = GetParam();
    const MemoryBoard board(c.cells);
    CellFocus focus;
    // A click puts the focus on the cell whatever it holds, which lets rows start on a marked one.
    focus.clickedOn(c.start);
    // Pressed before the focus is read, since the press moves it. Right from 1 gives 4, a whole
    // column further; Down from 5 stays at 5, the foot of its column, although cell 6 exists.
    EXPECT_EQ(focus.press(c.key, board), c.click);
    EXPECT_EQ(focus.cell(), c.focus);
}

// Cells run down the columns: the top row is 0, 3, 6 and the left column 0, 1, 2.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTable,
    ::testing::Values(
        KeyCase{"down_within_a_column", "", 0, BoardKey::Down, 1, std::nullopt},
        KeyCase{"down_stops_at_the_bottom", "", 5, BoardKey::Down, 5, std::nullopt},
        KeyCase{"up_within_a_column", "", 7, BoardKey::Up, 6, std::nullopt},
        KeyCase{"up_stops_at_the_top", "", 3, BoardKey::Up, 3, std::nullopt},
        KeyCase{"right_within_a_row", "", 1, BoardKey::Right, 4, std::nullopt},
        KeyCase{"right_stops_at_the_edge", "", 8, BoardKey::Right, 8, std::nullopt},
        KeyCase{"left_within_a_row", "", 5, BoardKey::Left, 2, std::nullopt},
        KeyCase{"left_stops_at_the_edge", "", 2, BoardKey::Left, 2, std::nullopt},
        KeyCase{"arrows_cross_marked_cells", "....X....", 1, BoardKey::Right, 4, std::nullopt},
        KeyCase{"tab_steps_in_index_order", "", 2, BoardKey::Tab, 3, std::nullopt},
        KeyCase{"tab_wraps_to_the_first", "", 8, BoardKey::Tab, 0, std::nullopt},
        KeyCase{"back_tab_steps_back", "", 3, BoardKey::BackTab, 2, std::nullopt},
        KeyCase{"back_tab_wraps_to_the_last", "", 0, BoardKey::BackTab, 8, std::nullopt},
        KeyCase{"space_clicks_an_empty_cell", "", 6, BoardKey::Space, 6, 6},
        KeyCase{"return_clicks_an_empty_cell", "X", 2, BoardKey::Return, 2, 2},
        KeyCase{"space_on_a_cross_does_nothing", "X", 0, BoardKey::Space, 0, std::nullopt},
        KeyCase{"return_on_a_nought_does_nothing", "....O", 4, BoardKey::Return, 4, std::nullopt}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST(CellFocus, ABoardOpensWithTheFocusOnTheTopLeftCell) {
    EXPECT_EQ(CellFocus{}.cell(), 0);
}

// Keys reach the same turn as the mouse: a Space on an empty cell plays it, on a mark nothing.
TEST(CellFocus, KeysPlayTheTurnThroughTheBoardWindow) {
    MemoryBoard board;
    testing::RecordingHost host;
    // Enough for a single reply, on cell 5.
    testing::ScriptedRandom random(testing::valuesFor({5}));
    BoardVariables vars;
    BoardWindow window(kNovice, board, host, random, vars);

    // From the opening cell 0 to 3. The move alone plays nothing: the board below holds just one
    // cross, made by the Space.
    EXPECT_EQ(window.keyPressed(BoardKey::Right), Game::GoesOn);
    EXPECT_EQ(window.keyPressed(BoardKey::Space), Game::GoesOn);
    EXPECT_EQ(board.cells(), "...X.O...");
    EXPECT_EQ(board.labelText(MoveLabel::Label1), "3");

    // Cell 5 holds the nought. The click still brings the focus there, but the Return that follows
    // must not play.
    window.cellClickedOn(5);
    EXPECT_EQ(window.focusedCell(), 5);
    EXPECT_EQ(window.keyPressed(BoardKey::Return), Game::GoesOn);
    EXPECT_EQ(board.cells(), "...X.O...");
    // Still the one draw of the first turn, so the refused Return brought no second reply.
    EXPECT_EQ(random.taken(), 1U);
}

}  // namespace
}  // namespace kvarnely
