// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board.h"

namespace kvarnely {

// Reads and writes marks on a Board through its virtual calls alone. A cell's mark is worked out
// from its picture handle, while isFull looks at the enabled flags, so placeMark has to change
// both for the two views to agree.
Mark markOf(const Board& board, CellIndex cell) {
    const Handle handle = board.cellPictureHandle(cell);
    if (handle == board.imagePictureHandle(Image::Cross)) {
        return Mark::Player;
    }
    if (handle == board.imagePictureHandle(Image::Nought)) {
        return Mark::Computer;
    }
    return Mark::Empty;
}

bool isFull(const Board& board) {
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        if (board.cellEnabled(cell)) {
            return false;
        }
    }
    return true;
}

void placeMark(Board& board, CellIndex cell, Image image) {
    board.setCellPicture(cell, image);
    board.setCellEnabled(cell, false);
}

std::string cellText(CellIndex cell) {
    // Works only for one-digit cells: cell 7 gives '0' + 7, the text "7".
    return std::string(1, static_cast<char>('0' + cell));
}

}  // namespace kvarnely
