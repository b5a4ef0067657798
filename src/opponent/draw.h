// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "board/board.h"
#include "opponent/random.h"

namespace kvarnely {

// One random cell draw: takes one value r, stores round-half-even(r * 8) in computerCell and
// writes its digit to Label2. Cells 0 and 8 come half as often as the others.
void drawRandomCell(Board& board, RandomSource& random, std::int16_t& computerCell);

// The two acceptance tests, in their order: the drawn cell shows a mark, or Label2 repeats
// Label1 (the player's last cell, which the mark test already catches).
[[nodiscard]] bool drawRejected(const Board& board, std::int16_t computerCell);

}  // namespace kvarnely
