// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "app/front_end.h"
#include "board/board.h"

namespace kvarnely {

// A board as the game plays on it, which tells the front end the new name of every cell given a
// picture, from the picture given rather than read back, and keeps the cell of the computer's
// latest mark to announce.
class SpokenBoard final : public Board {
public:
    SpokenBoard(Board& board, FrontEnd& frontEnd, WindowId id);

    // Names every cell as empty, as a board opens.
    void nameEmptyCells();
    // The cell the computer marked since the last call, if any.
    [[nodiscard]] std::optional<CellIndex> takeReply();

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
    std::optional<CellIndex> reply_;
};

}  // namespace kvarnely
