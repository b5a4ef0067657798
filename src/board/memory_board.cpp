// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/memory_board.h"

namespace kvarnely {

// Keeps a board in an array of picture handles and enabled flags, so the game logic can run
// without a window. The constructor marks cells through placeMark, which disables them just as a
// move does, and cells() reads them back through markOf. Text shorter than nine characters leaves
// the remaining cells empty and enabled, and characters past the ninth are ignored.
MemoryBoard::MemoryBoard(std::string_view cells) {
    for (CellIndex cell = 0; cell < kCellCount && static_cast<std::size_t>(cell) < cells.size();
         ++cell) {
        if (cells[cell] == 'X') {
            placeMark(*this, cell, Image::Cross);
        } else if (cells[cell] == 'O') {
            placeMark(*this, cell, Image::Nought);
        }
    }
}

void MemoryBoard::setCellPicture(CellIndex cell, Image image) {
    // Stores the handle rather than the image, because markOf later compares it with the handles
    // of the same list.
    cells_.at(cell).picture = imagePictureHandle(image);
}

Handle MemoryBoard::cellPictureHandle(CellIndex cell) const {
    return cells_.at(cell).picture;
}

Handle MemoryBoard::imagePictureHandle(Image image) const {
    return images_.handleOf(image);
}

void MemoryBoard::setCellEnabled(CellIndex cell, bool enabled) {
    cells_.at(cell).enabled = enabled;
}

bool MemoryBoard::cellEnabled(CellIndex cell) const {
    return cells_.at(cell).enabled;
}

void MemoryBoard::setLabelText(MoveLabel label, const std::string& text) {
    (label == MoveLabel::Label1 ? label1_ : label2_) = text;
}

std::string MemoryBoard::labelText(MoveLabel label) const {
    return label == MoveLabel::Label1 ? label1_ : label2_;
}

std::string MemoryBoard::cells() const {
    std::string out;
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        switch (markOf(*this, cell)) {
            case Mark::Player:
                out += 'X';
                break;
            case Mark::Computer:
                out += 'O';
                break;
            case Mark::Empty:
                out += '.';
                break;
        }
    }
    return out;
}

}  // namespace kvarnely
