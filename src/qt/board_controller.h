// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <variant>

#include "app/navigation.h"
#include "board/forms.h"
#include "qt/board_view.h"

namespace kvarnely::qt {

class Application;

// Joins a board window to its handlers: clicks and timer ticks go in, the judge's message and the
// way back to the menu come out. It lives and dies with its window.
class BoardController final : public QObject, public GameHost {
    Q_OBJECT

public:
    // A board window with its controller, its load handler run, not yet shown.
    static BoardView* create(WindowId id, Application& application);

    void showMessage(std::string_view text) override;
    void returnToMenu() override;

private:
    using Form = std::variant<Form1, Form2, Form4>;

    BoardController(WindowId id, BoardView& view, Application& application);
    Form makeForm();
    void click(CellIndex cell);
    void key(BoardKey key);
    void focusTaken(CellIndex cell);

    WindowId id_;
    BoardView& view_;
    Application& application_;
    Form form_;
};

}  // namespace kvarnely::qt
