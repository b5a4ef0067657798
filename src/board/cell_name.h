// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "board/board.h"

namespace kvarnely {

// Where a cell stands, in words a screen reader says: "верхний левый", "центр", ...
[[nodiscard]] std::string_view cellPlace(CellIndex cell);

// The word for what a cell holds: "пусто", "крестик" or "нолик".
[[nodiscard]] std::string_view markWord(Mark mark);

// A cell's accessible name: its place and its mark, e.g. "верхний левый: пусто".
[[nodiscard]] std::string cellName(CellIndex cell, Mark mark);

// The mark a cell shows once it is given the picture of that image.
[[nodiscard]] constexpr Mark markOfImage(Image image) {
    return image == Image::Cross ? Mark::Player : Mark::Computer;
}

}  // namespace kvarnely
