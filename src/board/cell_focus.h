// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "board/board.h"

namespace kvarnely {

// The keys a board window understands, whatever keyboard or platform they came from.
enum class BoardKey { Up, Down, Left, Right, Tab, BackTab, Space, Return };

// Which cell of a board has the keyboard focus. A board opens with it on cell 0, the top-left.
class CellFocus {
public:
    [[nodiscard]] CellIndex cell() const { return cell_; }

    // The arrows move within a row or a column and stop at the edge; Tab and Shift+Tab step
    // through the cells in index order and wrap. Space and Return leave the focus where it is
    // and name the cell to click, when that cell still takes clicks.
    [[nodiscard]] std::optional<CellIndex> press(BoardKey key, const Board& board);

    // A click with the mouse takes the focus along.
    void clickedOn(CellIndex cell) { cell_ = cell; }

private:
    CellIndex cell_ = 0;
};

}  // namespace kvarnely
