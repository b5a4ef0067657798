// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/focus.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "board/memory_board.h"

namespace kvarnely {
namespace {

// Tests which cell or menu control has the keyboard focus and what a key press does to it.
// BoardFocus and MenuFocus each keep a current position: moveTo sets it, and press either shifts
// it or returns what the key activates, leaving the caller to act on that. The board is passed in
// for its marks, which decide whether Space or Return clicks but do not stop an arrow. The tests
// therefore compare two results after the keys: the value returned and the position left behind.
KeyPress shifted(Key key) {
    KeyPress press{key};
    press.shift = true;
    return press;
}

struct BoardKeyCase {
    const char* name;
    const char* cells;
    CellIndex start;
    KeyPress key;
    CellIndex focus;                 // where the focus is afterwards
    std::optional<CellIndex> click;  // the cell the key clicks, if any
};

std::ostream& operator<<(std::ostream& out, const BoardKeyCase& c) {
    return out << c.name;
}

class BoardKeys : public ::testing::TestWithParam<BoardKeyCase> {};

TEST_P(BoardKeys, MoveTheFocusOrClick) {
    const BoardKeyCase& c = GetParam();
    // A row may give fewer than nine cells; those left out are empty, which is why Return on cell
    // 2 of "X" is a click.
    const MemoryBoard board(c.cells);
    BoardFocus focus;
    focus.moveTo(c.start);
    // The click is only reported: the board is const here, so marking the cell is left to the
    // caller.
    EXPECT_EQ(focus.press(c.key, board), c.click);
    EXPECT_EQ(focus.cell(), c.focus);
}

// Cells run down the columns: the top row is 0, 3, 6 and the left column 0, 1, 2.
INSTANTIATE_TEST_SUITE_P(
    Keys, BoardKeys,
    ::testing::Values(
        BoardKeyCase{"down_within_a_column", "", 0, {Key::Down}, 1, std::nullopt},
        BoardKeyCase{"down_stops_at_the_bottom", "", 5, {Key::Down}, 5, std::nullopt},
        BoardKeyCase{"up_within_a_column", "", 7, {Key::Up}, 6, std::nullopt},
        BoardKeyCase{"up_stops_at_the_top", "", 3, {Key::Up}, 3, std::nullopt},
        BoardKeyCase{"right_within_a_row", "", 1, {Key::Right}, 4, std::nullopt},
        BoardKeyCase{"right_stops_at_the_edge", "", 8, {Key::Right}, 8, std::nullopt},
        BoardKeyCase{"left_within_a_row", "", 5, {Key::Left}, 2, std::nullopt},
        BoardKeyCase{"left_stops_at_the_edge", "", 2, {Key::Left}, 2, std::nullopt},
        BoardKeyCase{"arrows_cross_marked_cells", "....X....", 1, {Key::Right}, 4, std::nullopt},
        BoardKeyCase{"tab_steps_in_index_order", "", 2, {Key::Tab}, 3, std::nullopt},
        BoardKeyCase{"tab_wraps_to_the_first", "", 8, {Key::Tab}, 0, std::nullopt},
        BoardKeyCase{"shift_tab_steps_back", "", 3, shifted(Key::Tab), 2, std::nullopt},
        BoardKeyCase{"shift_tab_wraps_to_the_last", "", 0, shifted(Key::Tab), 8, std::nullopt},
        BoardKeyCase{"shift_moves_no_arrow_further", "", 0, shifted(Key::Right), 3, std::nullopt},
        BoardKeyCase{"space_clicks_an_empty_cell", "", 6, {Key::Space}, 6, 6},
        BoardKeyCase{"return_clicks_an_empty_cell", "X", 2, {Key::Return}, 2, 2},
        BoardKeyCase{"space_on_a_cross_does_nothing", "X", 0, {Key::Space}, 0, std::nullopt},
        BoardKeyCase{
            "return_on_a_nought_does_nothing", "....O", 4, {Key::Return}, 4, std::nullopt}),
    [](const ::testing::TestParamInfo<BoardKeyCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names and needs them
        // unique, so a new row must follow the same style.
        return std::string(info.param.name);
    });

TEST(BoardFocus, ABoardOpensWithTheFocusOnTheTopLeftCell) {
    EXPECT_EQ(BoardFocus{}.cell(), 0);
}

// Each row: the keys pressed from the menu's start, where the focus ends and the button pressed.
TEST(MenuFocus, StartsOnExitAndGoesAroundTheTabOrder) {
    struct Row {
        const char* name;
        std::vector<KeyPress> keys;
        std::string_view focus;
        std::optional<MenuButton> pressed;
    };
    // The rows follow one ring of five stops: Command1, Command2, Command3, Command4, Picture1.
    // Three Tabs from Command1 reach Command4, five come back to Command1, and Left then Up go
    // through Picture1 to Command4.
    const Row rows[] = {
        {"opens on exit", {}, "Command1", std::nullopt},
        {"tab", {{Key::Tab}}, "Command2", std::nullopt},
        {"shift tab wraps to the banner", {shifted(Key::Tab)}, "Picture1", std::nullopt},
        {"tab wraps to exit",
         {{Key::Tab}, {Key::Tab}, {Key::Tab}, {Key::Tab}, {Key::Tab}},
         "Command1",
         std::nullopt},
        {"right and down go forward", {{Key::Right}, {Key::Down}}, "Command3", std::nullopt},
        {"left and up go back", {{Key::Left}, {Key::Up}}, "Command4", std::nullopt},
        {"space presses exit", {{Key::Space}}, "Command1", MenuButton::Command1},
        {"return presses the novice button",
         {{Key::Tab}, {Key::Tab}, {Key::Tab}, {Key::Return}},
         "Command4",
         MenuButton::Command4},
        {"the banner has nothing to press",
         {shifted(Key::Tab), {Key::Space}},
         "Picture1",
         std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MenuFocus focus;
        // Overwritten by each key, so the row's expected button is the answer to its last key;
        // with no keys it stays empty.
        std::optional<MenuButton> pressed;
        for (const KeyPress& key : row.keys) {
            pressed = focus.press(key);
        }
        EXPECT_EQ(focus.control(), row.focus);
        EXPECT_EQ(pressed, row.pressed);
    }
}

TEST(MenuFocus, FollowsTheWindowSystemToAnyOfItsControls) {
    MenuFocus focus;
    focus.moveTo("Command3");
    EXPECT_EQ(focus.control(), "Command3");
    // A name outside the tab order must leave the focus where it was rather than clear it or send
    // it back to the start.
    focus.moveTo("Label1");  // not a stop
    EXPECT_EQ(focus.control(), "Command3");
    // Tab has to go on from the control set by moveTo: Command3 leads to Command4, where a
    // position still at the start would lead to Command2.
    EXPECT_EQ(focus.press({Key::Tab}), std::nullopt);
    EXPECT_EQ(focus.control(), "Command4");
}

}  // namespace
}  // namespace kvarnely
