// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board_window.h"

#include "judge/judge.h"
#include "opponent/draw.h"
#include "opponent/rules.h"

namespace kvarnely {

// Runs a turn: a click places the cross, wer() answers with a nought, and qwe() judges the board
// and ends the game if it is decided. The level's flags choose which steps run, and vars_ carries
// the turn's state between them. The level, board, host, random source and variables are held by
// reference, so they must outlive this object.
BoardWindow::BoardWindow(const Level& level, Board& board, GameHost& host, RandomSource& random,
                         BoardVariables& variables)
    : level_(level), board_(board), host_(host), random_(random), vars_(variables) {}

void BoardWindow::Form_Load() {
    if (level_.opensInCentre) {
        placeMark(board_, kCentre, Image::Nought);
    }
}

Game BoardWindow::Picture1_Click(CellIndex cell) {
    placeMark(board_, cell, Image::Cross);
    board_.setLabelText(MoveLabel::Label1, cellText(cell));
    if (level_.setsTurnFlags) {
        vars_.computerToMove = true;
        vars_.drawPending = true;
    }
    // On a full board wer() has already called the judge; going on after Over would judge a board
    // that was handed back.
    if (wer() == Game::Over) {
        return Game::Over;
    }
    return qwe();
}

std::optional<CellIndex> BoardWindow::blockingTarget() const {
    for (const BlockingRule& rule : kBlockingRules) {
        // A rule whose target is already taken is passed over, so a later rule can still supply
        // the block.
        if (markOf(board_, rule.a) == Mark::Player && markOf(board_, rule.b) == Mark::Player &&
            vars_.computerToMove && board_.cellEnabled(rule.t)) {
            return rule.t;
        }
    }
    return std::nullopt;
}

Game BoardWindow::wer() {
    // A rejected draw runs the whole move again; a loop makes the same draws in the same order
    // as calling the move again would, without growing the stack.
    for (;;) {
        // A cross on the last enabled cell leaves no room for a nought, so the turn goes straight
        // to the judge.
        if (isFull(board_)) {
            return qwe();
        }
        if (const auto target = level_.blocks ? blockingTarget() : std::nullopt) {
            placeMark(board_, *target, Image::Nought);
            vars_.computerToMove = false;
        }
        // A block has cleared computerToMove by now, so the centre is not taken as a second nought
        // in the same turn.
        if (level_.takesCentre && vars_.computerToMove && board_.cellEnabled(kCentre)) {
            placeMark(board_, kCentre, Image::Nought);
            vars_.computerToMove = false;
        }
        if (level_.setsTurnFlags && !vars_.computerToMove) {
            return Game::GoesOn;
        }
        drawRandomCell(board_, random_, vars_.computerCell);
        // A rejected cell places nothing, so the next pass meets the same board and draws again.
        if (!drawRejected(board_, vars_.computerCell)) {
            placeMark(board_, vars_.computerCell, Image::Nought);
            return Game::GoesOn;
        }
    }
}

Game BoardWindow::qwe() {
    switch (judge(board_)) {
        case Verdict::PlayerLine:
            return endGame(kWinText);
        case Verdict::ComputerLine:
            return endGame(kLossText);
        case Verdict::BoardFull:
            if (!level_.announcesDraw) {
                host_.returnToMenu();
                return Game::Over;
            }
            // Picture1_Click sets drawPending on levels with turn flags; clearing it after the
            // message keeps one draw from being announced twice.
            if (vars_.drawPending) {
                host_.showMessage(kDrawText);
                vars_.drawPending = false;
                vars_.computerToMove = false;
                host_.returnToMenu();
                return Game::Over;
            }
            return Game::GoesOn;
        case Verdict::None:
            break;
    }
    return Game::GoesOn;
}

Game BoardWindow::endGame(std::string_view message) {
    // The message comes first because the board must not be touched once returnToMenu has been
    // called.
    host_.showMessage(message);
    host_.returnToMenu();
    return Game::Over;
}

}  // namespace kvarnely
