// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "app/input.h"
#include "board/board.h"
#include "design/menu_design.h"

namespace kvarnely {

// Which cell of a board has the keyboard focus. A board opens with it on cell 0, the top-left.
class BoardFocus {
public:
    [[nodiscard]] CellIndex cell() const { return cell_; }

    // The arrows move within a row or a column and stop at the edge; Tab and Shift+Tab step
    // through the cells in index order and wrap. Space and Return leave the focus where it is
    // and name the cell to click, when that cell still takes clicks.
    [[nodiscard]] std::optional<CellIndex> press(const KeyPress& key, const Board& board);

    // A press of the mouse, or the window system, takes the focus to a cell.
    void moveTo(CellIndex cell) { cell_ = cell; }

private:
    CellIndex cell_ = 0;
};

// Which control of the menu has the keyboard focus: one of its stops in the tab order. The menu
// opens with it on the first, "Выход".
class MenuFocus {
public:
    [[nodiscard]] std::string_view control() const { return kMenuTabOrder.at(stop_); }

    // Tab and the arrows down and right go to the next stop, Shift+Tab and the arrows up and left
    // to the one before, all around. Space and Return name the focused button to press; the
    // banner panel has nothing to press.
    [[nodiscard]] std::optional<MenuButton> press(const KeyPress& key);

    // The window system took the focus to the control of that name; other names change nothing.
    void moveTo(std::string_view control);

private:
    std::size_t stop_ = 0;
};

}  // namespace kvarnely
