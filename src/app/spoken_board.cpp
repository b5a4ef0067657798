// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/spoken_board.h"

#include <utility>

#include "board/cell_name.h"

namespace kvarnely {

// Forwards each board call to the wrapped board, which answers all reads, and adds speech when a
// picture is set. setCellPicture names the cell and remembers it as the cross or the reply;
// takeMoveWords turns those two cells into text and forgets them. The wrapped board and the front
// end are held by reference and must outlive this object.
SpokenBoard::SpokenBoard(Board& board, FrontEnd& frontEnd, WindowId id)
    : board_(board), frontEnd_(frontEnd), id_(id) {}

void SpokenBoard::nameEmptyCells() {
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        frontEnd_.nameCell(id_, cell, cellName(cell, Mark::Empty));
    }
}

std::string SpokenBoard::takeMoveWords() {
    std::string words;
    // The order is fixed here, so the cross is said first whichever mark was set first.
    for (const auto& [cell, mark] : {std::pair{cross_, Mark::Player}, {reply_, Mark::Computer}}) {
        if (cell) {
            words += words.empty() ? "" : ", ";
            words += cellName(*cell, mark);
        }
    }
    cross_.reset();
    reply_.reset();
    return words;
}

void SpokenBoard::setCellPicture(CellIndex cell, Image image) {
    board_.setCellPicture(cell, image);
    // Any image but the cross counts as the reply, and a second mark of one kind before
    // takeMoveWords replaces the first.
    frontEnd_.nameCell(id_, cell, cellName(cell, markOfImage(image)));
    (image == Image::Cross ? cross_ : reply_) = cell;
}

Handle SpokenBoard::cellPictureHandle(CellIndex cell) const {
    return board_.cellPictureHandle(cell);
}

Handle SpokenBoard::imagePictureHandle(Image image) const {
    return board_.imagePictureHandle(image);
}

void SpokenBoard::setCellEnabled(CellIndex cell, bool enabled) {
    board_.setCellEnabled(cell, enabled);
}

bool SpokenBoard::cellEnabled(CellIndex cell) const {
    return board_.cellEnabled(cell);
}

void SpokenBoard::setLabelText(MoveLabel label, const std::string& text) {
    board_.setLabelText(label, text);
}

std::string SpokenBoard::labelText(MoveLabel label) const {
    return board_.labelText(label);
}

}  // namespace kvarnely
