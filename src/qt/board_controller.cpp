// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/board_controller.h"

#include "qt/application.h"

namespace kvarnely::qt {

namespace {

// Joins a board view to the form that plays on it. create builds the view, then a controller as
// its child, which holds the form in a variant; view signals go through click, key and focusTaken
// to whichever form is held. The form calls back through GameHost to show a message or return to
// the menu. While a message is shown, clicks, keys and focus changes are dropped, not queued, but
// timer ticks still reach the form.
struct BoardKind {
    const char* name;
    const BoardDesign& design;
};

// What each board window is built from.
BoardKind kindOf(WindowId id) {
    // There is no default label, so a compiler can warn when a new WindowId is not handled. Form3
    // is no board and gets Form1's entry, as in makeForm.
    switch (id) {
        case WindowId::Form2:
            return {"Form2", kForm2Design};
        case WindowId::Form4:
            return {"Form4", kForm4Design};
        case WindowId::Form1:
        case WindowId::Form3:
            break;
    }
    return {"Form1", kForm1Design};
}

}  // namespace

BoardView* BoardController::create(WindowId id, Application& application) {
    const BoardKind kind = kindOf(id);
    auto* view = new BoardView(QString::fromLatin1(kind.name), kind.design);
    // The view owns the controller as its QObject parent, so the pointer need not be kept.
    auto* controller = new BoardController(id, *view, application);
    std::visit([](auto& form) { form.Form_Load(); }, controller->form_);
    // Asked only after Form_Load, so the focus follows whatever the load handler has set.
    view->focusCell(std::visit([](auto& form) { return form.focusedCell(); }, controller->form_));
    return view;
}

// form_ has to stay the last member in the class: makeForm reads id_, view_ and application_, and
// members are initialised in the order of their declaration.
BoardController::BoardController(WindowId id, BoardView& view, Application& application)
    : QObject(&view), id_(id), view_(view), application_(application), form_(makeForm()) {
    connect(&view_, &BoardView::cellClicked, this, &BoardController::click);
    connect(&view_, &BoardView::keyPressed, this, &BoardController::key);
    connect(&view_, &BoardView::cellFocused, this, &BoardController::focusTaken);
    connect(&view_.timer1(), &QTimer::timeout, this,
            [this] { std::visit([](auto& form) { form.Timer1_Timer(); }, form_); });
}

BoardController::Form BoardController::makeForm() {
    const BoardControls controls{view_, view_.panel().line()};
    RandomSource& random = application_.random();
    WindowVariables& variables = application_.variables();
    switch (id_) {
        case WindowId::Form2:
            return Form(std::in_place_type<Form2>, controls, *this, random, variables);
        case WindowId::Form4:
            return Form(std::in_place_type<Form4>, controls, *this, random, variables);
        case WindowId::Form1:
        case WindowId::Form3:
            break;
    }
    return Form(std::in_place_type<Form1>, controls, *this, random, variables);
}

void BoardController::click(CellIndex cell) {
    if (application_.messageShown()) {
        return;
    }
    std::visit([cell](auto& form) { form.Picture1_Click(cell); }, form_);
}

// Keys are held back while the judge's message is up, as clicks are.
void BoardController::key(BoardKey key) {
    if (application_.messageShown()) {
        return;
    }
    const Game game = std::visit([key](auto& form) { return form.keyPressed(key); }, form_);
    // For any other result the focus is left alone. The focused cell is read after the key was
    // handled, so it is the cell the key led to.
    if (game == Game::GoesOn) {
        view_.focusCell(std::visit([](auto& form) { return form.focusedCell(); }, form_));
    }
}

void BoardController::focusTaken(CellIndex cell) {
    if (application_.messageShown()) {
        return;
    }
    // Here the view reports the cell and the form is told, the reverse of key, where the form
    // picks the cell and the view follows.
    std::visit([cell](auto& form) { form.cellClickedOn(cell); }, form_);
    view_.focusCell(cell);
}

void BoardController::showMessage(std::string_view text) {
    application_.showMessage(view_, text);
}

void BoardController::returnToMenu() {
    application_.navigation().returnToMenu(id_);
}

}  // namespace kvarnely::qt
