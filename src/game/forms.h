// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "banner/banner.h"
#include "game/board_window.h"

namespace kvarnely {

// Every board window class's variables, kept for the whole run: a board opened again starts
// with what its last game and its last banner tick left.
struct WindowVariables {
    BoardVariables form1;
    BoardVariables form2;
    BoardVariables form4;
    std::int16_t bannerLeft = 0;  // Form2's line
    DriftSteps steps;             // Form4's line
};

// The controls of a board window that its handlers reach, whatever draws them.
struct BoardControls {
    Board& board;
    BannerLabel& line;  // the advertising line, Label3
};

// The Novice board: random replies, a silent end on a full board, a scrolling line.
class Form1 final : public BoardWindow {
public:
    Form1(BoardControls controls, GameHost& host, RandomSource& random, WindowVariables& vars);
    void Timer1_Timer();

private:
    BannerLabel& label3_;
};

// The Specialist board: blocks, takes the centre, then draws; its line jumps at random.
class Form2 final : public BoardWindow {
public:
    Form2(BoardControls controls, GameHost& host, RandomSource& random, WindowVariables& vars);
    void Timer1_Timer();

private:
    BannerLabel& label3_;
    RandomSource& random_;
    std::int16_t& bannerLeft_;
};

// The Professional board: opens in the centre, blocks, then draws; its line drifts and shakes.
class Form4 final : public BoardWindow {
public:
    Form4(BoardControls controls, GameHost& host, RandomSource& random, WindowVariables& vars);
    void Timer1_Timer();

private:
    BannerLabel& label3_;
    DriftSteps& steps_;
};

}  // namespace kvarnely
