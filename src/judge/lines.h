// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "board/board.h"

namespace kvarnely {

using Line = std::array<CellIndex, 3>;

// In the order the judge tests them: the columns, the rows, then the two diagonals.
inline constexpr std::array<Line, 8> kLines{{
    {0, 1, 2},
    {3, 4, 5},
    {6, 7, 8},
    {0, 3, 6},
    {1, 4, 7},
    {2, 5, 8},
    {0, 4, 8},
    {6, 4, 2},
}};

}  // namespace kvarnely
