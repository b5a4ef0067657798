// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "board/board.h"
#include "board/image_list.h"

namespace kvarnely {

// A board over plain data, as a freshly opened window has it: all cells empty and enabled.
class MemoryBoard final : public Board {
public:
    // Handles of the two images; distinct and non-zero, like a real image list's.
    static constexpr Handle kCrossHandle = 101;
    static constexpr Handle kNoughtHandle = 202;

    MemoryBoard() = default;
    // With the handles of that image list for the two pictures.
    explicit MemoryBoard(const ImageList& images) : images_(images) {}
    // "X" player, "O" computer, anything else empty, in cell order: "XX.O....." is
    // player on 0 and 1, computer on 3. Marked cells are disabled.
    explicit MemoryBoard(std::string_view cells);

    void setCellPicture(CellIndex cell, Image image) override;
    [[nodiscard]] Handle cellPictureHandle(CellIndex cell) const override;
    [[nodiscard]] Handle imagePictureHandle(Image image) const override;
    void setCellEnabled(CellIndex cell, bool enabled) override;
    [[nodiscard]] bool cellEnabled(CellIndex cell) const override;
    void setLabelText(MoveLabel label, const std::string& text) override;
    [[nodiscard]] std::string labelText(MoveLabel label) const override;

    // The board in the constructor's notation, for readable test failures.
    [[nodiscard]] std::string cells() const;

private:
    struct Cell {
        Handle picture = 0;
        bool enabled = true;
    };
    ImageList images_{kCrossHandle, kNoughtHandle};
    std::array<Cell, kCellCount> cells_{};
    std::string label1_;
    std::string label2_;
};

}  // namespace kvarnely
