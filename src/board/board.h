// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace kvarnely {

// Cells are numbered down the columns: cell i is in column i / 3, row i % 3.
using CellIndex = std::int16_t;
inline constexpr CellIndex kCellCount = 9;
inline constexpr CellIndex kCentre = 4;

// A picture handle as the window system reports it; 0 means "no picture".
using Handle = std::int32_t;

// Image numbers in a board's image list, which counts from 1.
enum class Image : int { Cross = 1, Nought = 2 };

enum class MoveLabel { Label1, Label2 };

enum class Mark { Empty, Player, Computer };

// Everything the game logic may do to a board window. The program implements it over widgets,
// the tests over plain data; the logic cannot tell them apart.
class Board {
public:
    virtual ~Board() = default;

    virtual void setCellPicture(CellIndex cell, Image image) = 0;
    [[nodiscard]] virtual Handle cellPictureHandle(CellIndex cell) const = 0;
    [[nodiscard]] virtual Handle imagePictureHandle(Image image) const = 0;
    virtual void setCellEnabled(CellIndex cell, bool enabled) = 0;
    [[nodiscard]] virtual bool cellEnabled(CellIndex cell) const = 0;
    virtual void setLabelText(MoveLabel label, const std::string& text) = 0;
    [[nodiscard]] virtual std::string labelText(MoveLabel label) const = 0;
};

// Marks are told apart by comparing picture handles, never by asking the cell what it shows.
[[nodiscard]] Mark markOf(const Board& board, CellIndex cell);

// Full means no cell is enabled; the pictures are not consulted.
[[nodiscard]] bool isFull(const Board& board);

// Gives the cell the image's picture, then disables it: the only way a mark is ever written.
void placeMark(Board& board, CellIndex cell, Image image);

// The text a move label holds for a cell: its single digit.
[[nodiscard]] std::string cellText(CellIndex cell);

}  // namespace kvarnely
