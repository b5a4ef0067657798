// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/board_view.h"

#include "board/cell_name.h"
#include "design/window_design.h"
#include "win32/application.h"
#include "win32/text.h"

namespace kvarnely::win32 {

BoardView::BoardView(Application& application, WindowId id, const ImageList& images)
    : ToolWindow(application, id), ImageList1_(images) {
    const BoardDesign& design = boardDesign(id);
    for (CellIndex i = 0; i < kCellCount; ++i) {
        auto& cell = Picture1_[static_cast<std::size_t>(i)];
        cell = std::make_unique<CellWindow>(
            hwnd(), screen_.rect(cellRect(i)), application.resources().markSize(),
            CellWindow::Events{[this, i] { clicked(i); },
                               [this](BoardKey key) { keyPressed(key); }});
        cell->setName(wide(cellName(*this, i)));
    }
    Picture2_ =
        std::make_unique<BannerPanel>(design.banner, hwnd(), 0, application.resources(), screen_);
}

void BoardView::setCellPicture(CellIndex cell, Image image) {
    CellWindow& target = *Picture1_.at(static_cast<std::size_t>(cell));
    target.setPicture(application_.resources().mark(image), ImageList1_.handleOf(image));
    target.setName(wide(cellName(*this, cell)));
}

Handle BoardView::cellPictureHandle(CellIndex cell) const {
    return Picture1_.at(static_cast<std::size_t>(cell))->pictureHandle();
}

Handle BoardView::imagePictureHandle(Image image) const {
    return ImageList1_.handleOf(image);
}

void BoardView::setCellEnabled(CellIndex cell, bool enabled) {
    Picture1_.at(static_cast<std::size_t>(cell))->setCellEnabled(enabled);
}

bool BoardView::cellEnabled(CellIndex cell) const {
    return Picture1_.at(static_cast<std::size_t>(cell))->cellEnabled();
}

void BoardView::setLabelText(MoveLabel label, const std::string& text) {
    (label == MoveLabel::Label1 ? Label1_ : Label2_) = text;
}

std::string BoardView::labelText(MoveLabel label) const {
    return label == MoveLabel::Label1 ? Label1_ : Label2_;
}

// The keyboard focus stands on the cell the program says has it.
void BoardView::focus() {
    if (const auto cell = application_.program().focusedCell(id_)) {
        SetFocus(Picture1_.at(static_cast<std::size_t>(*cell))->hwnd());
    }
}

void BoardView::clicked(CellIndex cell) {
    application_.program().cellClicked(id_, cell);
    focus();
}

void BoardView::keyPressed(BoardKey key) {
    application_.program().keyPressed(id_, key);
    focus();
}

}  // namespace kvarnely::win32
