// SPDX-License-Identifier: GPL-3.0-or-later
#include "opponent/draw.h"

namespace kvarnely {

// Draws a candidate cell for the computer and tests it; drawRejected compares labels, so the draw
// must have written Label2 first.
void drawRandomCell(Board& board, RandomSource& random, std::int16_t& computerCell) {
    const float r = random.next();
    // r = 0.0625 gives 0.5, which rounds to 0; r = 0.9375 gives 7.5, which rounds to 8.
    computerCell = static_cast<std::int16_t>(roundHalfEven(r * 8.0f));
    board.setLabelText(MoveLabel::Label2, cellText(computerCell));
}

bool drawRejected(const Board& board, std::int16_t computerCell) {
    if (markOf(board, computerCell) != Mark::Empty) {
        return true;
    }
    return board.labelText(MoveLabel::Label2) == board.labelText(MoveLabel::Label1);
}

}  // namespace kvarnely
