// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/cell_focus.h"

namespace kvarnely {

namespace {

// Cells run down the columns: cell i stands in column i / 3 and row i % 3.
CellIndex moved(CellIndex cell, BoardKey key) {
    const int column = cell / 3;
    const int row = cell % 3;
    switch (key) {
        case BoardKey::Up:
            // Row 0 stays put: without the test, Up from cell 3 (column 1, row 0) would land on
            // cell 2, the foot of the previous column.
            return row > 0 ? cell - 1 : cell;
        case BoardKey::Down:
            return row < 2 ? cell + 1 : cell;
        case BoardKey::Left:
            return column > 0 ? cell - 3 : cell;
        case BoardKey::Right:
            return column < 2 ? cell + 3 : cell;
        case BoardKey::Tab:
            return (cell + 1) % kCellCount;
        case BoardKey::BackTab:
            // Adding kCellCount first keeps the remainder from going negative: from cell 0, (0 + 9
            // - 1) % 9 is 8, while -1 % 9 is -1 in C++.
            return (cell + kCellCount - 1) % kCellCount;
        case BoardKey::Space:
        case BoardKey::Return:
            break;
    }
    return cell;
}

}  // namespace

std::optional<CellIndex> CellFocus::press(BoardKey key, const Board& board) {
    if (key == BoardKey::Space || key == BoardKey::Return) {
        // Focus moves do not skip disabled cells, so it can rest on a marked one; this test keeps
        // a key from marking it again.
        if (board.cellEnabled(cell_)) {
            return cell_;
        }
        return std::nullopt;
    }
    cell_ = moved(cell_, key);
    return std::nullopt;
}

}  // namespace kvarnely
