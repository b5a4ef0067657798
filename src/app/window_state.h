// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "app/front_end.h"
#include "banner/memory_label.h"
#include "board/board.h"
#include "board/image_list.h"
#include "board/memory_board.h"

namespace kvarnely {

// An open board's cells and move labels, kept here and nowhere else: the game reads them back
// from here, and the front end is told each change to draw, with the cell's new name for a
// screen reader, worked out from the picture given rather than read back. It keeps the marks of
// the move under way for the words said after it.
class BoardState final : public Board {
public:
    BoardState(FrontEnd& frontEnd, WindowId id, const ImageList& images);

    // Names every cell as empty, as a board opens.
    void nameEmptyCells();
    // What a screen reader hears of the marks placed since the last call: the cross's place and
    // mark, then the reply's ("центр: крестик, нижний левый: нолик"); empty with no mark.
    [[nodiscard]] std::string takeMoveWords();

    void setCellPicture(CellIndex cell, Image image) override;
    [[nodiscard]] Handle cellPictureHandle(CellIndex cell) const override;
    [[nodiscard]] Handle imagePictureHandle(Image image) const override;
    void setCellEnabled(CellIndex cell, bool enabled) override;
    [[nodiscard]] bool cellEnabled(CellIndex cell) const override;
    void setLabelText(MoveLabel label, const std::string& text) override;
    [[nodiscard]] std::string labelText(MoveLabel label) const override;

private:
    MemoryBoard cells_;
    FrontEnd& frontEnd_;
    WindowId id_;
    std::optional<CellIndex> cross_;
    std::optional<CellIndex> reply_;
};

// A window's advertising line, kept here in twips exactly as set, the front end told each change
// to draw.
class LineState final : public BannerLabel {
public:
    LineState(FrontEnd& frontEnd, WindowId id);

    [[nodiscard]] float left() const override { return line_.left(); }
    void setLeft(float twips) override;
    [[nodiscard]] float top() const override { return line_.top(); }
    void setTop(float twips) override;
    [[nodiscard]] bool visible() const override { return line_.visible(); }
    void setVisible(bool visible) override;

private:
    MemoryLabel line_;
    FrontEnd& frontEnd_;
    WindowId id_;
};

}  // namespace kvarnely
