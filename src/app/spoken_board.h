// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "app/front_end.h"
#include "board/board.h"

namespace kvarnely {

// A board as the game plays on it, which tells the front end the new name of every cell given a
// picture, from the picture given rather than read back, and keeps the marks of the move under
// way for the words said after it.
class SpokenBoard final : public Board {
public:
    SpokenBoard(Board& board, FrontEnd& frontEnd, WindowId id);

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
    Board& board_;
    FrontEnd& frontEnd_;
    WindowId id_;
    std::optional<CellIndex> cross_;
    std::optional<CellIndex> reply_;
};

}  // namespace kvarnely
