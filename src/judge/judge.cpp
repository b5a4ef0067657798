// SPDX-License-Identifier: GPL-3.0-or-later
#include "judge/judge.h"

#include "judge/lines.h"

namespace kvarnely {

// Judges a position by testing the lines for one mark, the player's first, and asks whether the
// board is full only when neither side has a line. A ninth mark that completes a line is therefore
// a win, not a draw.
bool anyLineHolds(const Board& board, Mark mark) {
    for (const Line& line : kLines) {
        bool holds = true;
        for (const CellIndex cell : line) {
            holds = markOf(board, cell) == mark && holds;
        }
        if (holds) {
            return true;
        }
    }
    return false;
}

Verdict judge(const Board& board) {
    if (anyLineHolds(board, Mark::Player)) {
        return Verdict::PlayerLine;
    }
    if (anyLineHolds(board, Mark::Computer)) {
        return Verdict::ComputerLine;
    }
    return isFull(board) ? Verdict::BoardFull : Verdict::None;
}

}  // namespace kvarnely
