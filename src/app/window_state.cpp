// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_state.h"

#include <utility>

#include "board/cell_name.h"

namespace kvarnely {

// Holds the state of an open window and passes each change to the front end. Setters store first
// and then notify, while getters answer from the stored copy, so the front end is never asked for
// a value. Marks set through setCellPicture also collect until takeMoveWords drains them.
BoardState::BoardState(FrontEnd& frontEnd, WindowId id, const ImageList& images)
    : cells_(images), frontEnd_(frontEnd), id_(id) {}

void BoardState::nameEmptyCells() {
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        frontEnd_.nameCell(id_, cell, cellName(cell, Mark::Empty));
    }
}

std::string BoardState::takeMoveWords() {
    std::string words;
    for (const auto& [cell, mark] : {std::pair{cross_, Mark::Player}, {reply_, Mark::Computer}}) {
        if (cell) {
            words += words.empty() ? "" : ", ";
            words += cellName(*cell, mark);
        }
    }
    // Program::createWindow relies on this reset: it discards the words of an opening mark, which
    // would otherwise be said with the player's first move.
    cross_.reset();
    reply_.reset();
    return words;
}

void BoardState::setCellPicture(CellIndex cell, Image image) {
    cells_.setCellPicture(cell, image);
    frontEnd_.showCellPicture(id_, cell, image);
    frontEnd_.nameCell(id_, cell, cellName(cell, markOfImage(image)));
    (image == Image::Cross ? cross_ : reply_) = cell;
}

Handle BoardState::cellPictureHandle(CellIndex cell) const {
    return cells_.cellPictureHandle(cell);
}

Handle BoardState::imagePictureHandle(Image image) const {
    return cells_.imagePictureHandle(image);
}

void BoardState::setCellEnabled(CellIndex cell, bool enabled) {
    cells_.setCellEnabled(cell, enabled);
    frontEnd_.enableCell(id_, cell, enabled);
}

// Program checks this before playing a click, so the stored flag decides whether a cell takes a
// move.
bool BoardState::cellEnabled(CellIndex cell) const {
    return cells_.cellEnabled(cell);
}

void BoardState::setLabelText(MoveLabel label, const std::string& text) {
    cells_.setLabelText(label, text);
    frontEnd_.showLabelText(id_, label, text);
}

std::string BoardState::labelText(MoveLabel label) const {
    return cells_.labelText(label);
}

// The design gives the starting position, and nothing is sent to the front end until a setter
// runs.
LineState::LineState(FrontEnd& frontEnd, WindowId id)
    : line_(windowDesign(id).banner.line), frontEnd_(frontEnd), id_(id) {}

void LineState::setLeft(float twips) {
    line_.setLeft(twips);
    // placeLine takes both coordinates, so a tick that sets left and then top, as driftStep does,
    // sends two placements, the first with the old top.
    frontEnd_.placeLine(id_, line_.left(), line_.top());
}

void LineState::setTop(float twips) {
    line_.setTop(twips);
    frontEnd_.placeLine(id_, line_.left(), line_.top());
}

void LineState::setVisible(bool visible) {
    line_.setVisible(visible);
    frontEnd_.showLine(id_, visible);
}

}  // namespace kvarnely
