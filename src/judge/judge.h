// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "board/board.h"

namespace kvarnely {

inline constexpr std::string_view kWinText = "Вы победили!";
inline constexpr std::string_view kLossText = "Вы проиграли!";
inline constexpr std::string_view kDrawText = "Ничья";

enum class Verdict { None, PlayerLine, ComputerLine, BoardFull };

// What the judge finds, in its order: any line of the player's before any of the computer's,
// lines before a full board.
[[nodiscard]] Verdict judge(const Board& board);

// Some line has the mark in all three cells; an empty cell never matches.
[[nodiscard]] bool anyLineHolds(const Board& board, Mark mark);

}  // namespace kvarnely
