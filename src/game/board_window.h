// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "board/board.h"
#include "opponent/random.h"

namespace kvarnely {

// What sets the three levels apart; everything else about a turn is shared.
struct Level {
    bool setsTurnFlags;  // the turn keeps computerToMove and drawPending
    bool blocks;         // the computer answers two-in-a-row by the blocking rules
    bool takesCentre;    // failing a block, the computer takes the empty centre
    bool announcesDraw;  // a full board without a line says "Ничья"; otherwise it ends silently
    bool opensInCentre;  // the computer's mark stands in the centre before the first click
};

inline constexpr Level kNovice{false, false, false, false, false};
inline constexpr Level kSpecialist{true, true, true, true, false};
inline constexpr Level kProfessional{true, true, false, true, true};

// A board window class's variables: they outlive its windows and start at 0 with the program.
struct BoardVariables {
    std::int16_t computerCell = 0;
    bool computerToMove = false;  // the computer may still place a mark this turn
    bool drawPending = false;     // a draw may still be announced this turn
};

// What a board window needs from the rest of the program when a game ends.
class GameHost {
public:
    virtual ~GameHost() = default;
    // Shows the judge's message over the board, which stays as it is until the player has
    // dismissed it.
    virtual void showMessage(std::string_view text) = 0;
    // Closes this board and brings the menu back, once the message shown, if any, is dismissed;
    // the board must not be touched afterwards.
    virtual void returnToMenu() = 0;
};

// Whether the game went on; once it is Over, nothing more of the turn may run.
enum class Game { GoesOn, Over };

// The turn of a board window, written once for the three levels.
class BoardWindow {
public:
    BoardWindow(const Level& level, Board& board, GameHost& host, RandomSource& random,
                BoardVariables& variables);

    // Runs once the window's controls exist, before it is shown.
    void Form_Load();
    // A click on an enabled cell.
    Game Picture1_Click(CellIndex cell);

    // The computer's move.
    Game wer();
    // The judge.
    Game qwe();

private:
    Game endGame(std::string_view message);
    // The target of the first blocking rule that applies, if any.
    [[nodiscard]] std::optional<CellIndex> blockingTarget() const;

    const Level& level_;
    Board& board_;
    GameHost& host_;
    RandomSource& random_;
    BoardVariables& vars_;
};

}  // namespace kvarnely
