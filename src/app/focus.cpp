// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/focus.h"

#include <algorithm>

namespace kvarnely {

namespace {

// Cells run down the columns: cell i stands in column i / 3 and row i % 3.
CellIndex moved(CellIndex cell, const KeyPress& key) {
    // Cell 5 stands in column 1, row 2: Down leaves it at 5, Left gives 2 and Right gives 8.
    const int column = cell / 3;
    const int row = cell % 3;
    switch (key.key) {
        case Key::Up:
            return row > 0 ? cell - 1 : cell;
        case Key::Down:
            return row < 2 ? cell + 1 : cell;
        case Key::Left:
            return column > 0 ? cell - 3 : cell;
        case Key::Right:
            return column < 2 ? cell + 3 : cell;
        case Key::Tab:
            // Adding kCellCount - 1 steps back by one without going below zero, so Shift+Tab on
            // cell 0 reaches the last cell.
            return key.shift ? (cell + kCellCount - 1) % kCellCount : (cell + 1) % kCellCount;
        case Key::Space:
        case Key::Return:
        case Key::Other:
            break;
    }
    return cell;
}

}  // namespace

// Ctrl, Alt and the logo key are not looked at here; KeyReader::counts is what turns such presses
// down.
std::optional<CellIndex> BoardFocus::press(const KeyPress& key, const Board& board) {
    if (key.key == Key::Space || key.key == Key::Return) {
        if (board.cellEnabled(cell_)) {
            return cell_;
        }
        return std::nullopt;
    }
    cell_ = moved(cell_, key);
    return std::nullopt;
}

std::optional<MenuButton> MenuFocus::press(const KeyPress& key) {
    const std::size_t stops = kMenuTabOrder.size();
    switch (key.key) {
        case Key::Tab:
            // stop_ is unsigned, so stops is added before 1 is taken away; 0 - 1 would wrap to a
            // huge number and the remainder could be wrong.
            stop_ = key.shift ? (stop_ + stops - 1) % stops : (stop_ + 1) % stops;
            break;
        case Key::Down:
        case Key::Right:
            stop_ = (stop_ + 1) % stops;
            break;
        case Key::Up:
        case Key::Left:
            stop_ = (stop_ + stops - 1) % stops;
            break;
        case Key::Space:
        case Key::Return:
            return menuButtonNamed(control());
        case Key::Other:
            break;
    }
    return std::nullopt;
}

void MenuFocus::moveTo(std::string_view control) {
    const auto* found = std::find(kMenuTabOrder.begin(), kMenuTabOrder.end(), control);
    if (found != kMenuTabOrder.end()) {
        // The distance from the start is the stop's index. Like the remainders in press, it stays
        // below the size of the tab order, which keeps the at() in control() from throwing.
        stop_ = static_cast<std::size_t>(found - kMenuTabOrder.begin());
    }
}

}  // namespace kvarnely
