// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/forms.h"

#include "design/board_design.h"

namespace kvarnely {

// Ties each board window class to its level, its own board variables and its own banner movement.
// Form2 and Form4 also keep references into WindowVariables, so what a tick changes there outlasts
// the window object, and the WindowVariables must outlive the form.
Form1::Form1(BoardControls controls, GameHost& host, RandomSource& random, WindowVariables& vars)
    : BoardWindow(kNovice, controls.board, host, random, vars.form1), label3_(controls.line) {}

void Form1::Timer1_Timer() {
    // The step needs the panel's width from the design, as a float.
    scrollStep(label3_, static_cast<float>(kForm1Design.banner.panel.width));
}

Form2::Form2(BoardControls controls, GameHost& host, RandomSource& random, WindowVariables& vars)
    : BoardWindow(kSpecialist, controls.board, host, random, vars.form2),
      label3_(controls.line),
      random_(random),
      bannerLeft_(vars.bannerLeft) {}

void Form2::Timer1_Timer() {
    jumpStep(label3_, random_, bannerLeft_);
}

Form4::Form4(BoardControls controls, GameHost& host, RandomSource& random, WindowVariables& vars)
    : BoardWindow(kProfessional, controls.board, host, random, vars.form4),
      label3_(controls.line),
      steps_(vars.steps) {}

void Form4::Timer1_Timer() {
    driftStep(label3_, steps_);
}

}  // namespace kvarnely
