// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"

#include <utility>
#include <variant>

namespace kvarnely {

namespace {

std::size_t slot(WindowId id) {
    return static_cast<std::size_t>(id);
}

// Counts the handlers in progress, so that nothing they may still use is freed under them.
class Running {
public:
    explicit Running(int& count) : count_(count) { ++count_; }
    ~Running() { --count_; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

private:
    int& count_;
};

}  // namespace

// An open board window's handlers, with the way its game ends reaching back into the program.
class Program::OpenBoard final : public GameHost {
public:
    OpenBoard(Program& program, WindowId id, BoardControls controls)
        : program_(program), id_(id), board_(controls.board), form_(makeForm(controls)) {}

    void showMessage(std::string_view text) override { program_.showMessage(id_, text); }
    void returnToMenu() override { program_.navigation_.returnToMenu(id_); }

    void Form_Load() {
        std::visit([](auto& form) { form.Form_Load(); }, form_);
    }
    void Timer1_Timer() {
        std::visit([](auto& form) { form.Timer1_Timer(); }, form_);
    }
    [[nodiscard]] BoardWindow& window() {
        return std::visit([](auto& form) -> BoardWindow& { return form; }, form_);
    }
    [[nodiscard]] const BoardWindow& window() const {
        return std::visit([](const auto& form) -> const BoardWindow& { return form; }, form_);
    }
    [[nodiscard]] const Board& board() const { return board_; }

private:
    using Form = std::variant<Form1, Form2, Form4>;

    Form makeForm(BoardControls controls) {
        RandomSource& random = program_.generator_;
        WindowVariables& vars = program_.variables_;
        switch (id_) {
            case WindowId::Form2:
                return Form(std::in_place_type<Form2>, controls, *this, random, vars);
            case WindowId::Form4:
                return Form(std::in_place_type<Form4>, controls, *this, random, vars);
            case WindowId::Form1:
            case WindowId::Form3:
                break;
        }
        return Form(std::in_place_type<Form1>, controls, *this, random, vars);
    }

    Program& program_;
    WindowId id_;
    const Board& board_;
    Form form_;
};

Program::Program(FrontEnd& frontEnd) : frontEnd_(frontEnd) {}

Program::~Program() = default;

void Program::start() {
    const Running running(handlersRunning_);
    navigation_.start();
}

void Program::cellClicked(WindowId board, CellIndex cell) {
    OpenBoard* open = playable(board);
    if (open == nullptr) {
        return;
    }
    const Running running(handlersRunning_);
    BoardWindow& window = open->window();
    window.cellClickedOn(cell);
    // Only an empty cell reports a click; a taken one is disabled.
    if (open->board().cellEnabled(cell)) {
        window.Picture1_Click(cell);
    }
}

void Program::keyPressed(WindowId board, BoardKey key) {
    OpenBoard* open = playable(board);
    if (open == nullptr) {
        return;
    }
    const Running running(handlersRunning_);
    open->window().keyPressed(key);
}

void Program::cellFocused(WindowId board, CellIndex cell) {
    OpenBoard* open = playable(board);
    if (open == nullptr) {
        return;
    }
    open->window().cellClickedOn(cell);
}

// The banners run on while the judge's message is up.
void Program::timerTick(WindowId id) {
    if (!isOpen(id)) {
        return;
    }
    const Running running(handlersRunning_);
    if (id == WindowId::Form3) {
        menu_->Timer1_Timer();
    } else {
        boards_[slot(id)]->Timer1_Timer();
    }
}

void Program::menuButton(MenuButton button) {
    if (messageShown_ || !isOpen(WindowId::Form3)) {
        return;
    }
    const Running running(handlersRunning_);
    switch (button) {
        case MenuButton::Command4:
            menu_->Command4_Click();
            break;
        case MenuButton::Command2:
            menu_->Command2_Click();
            break;
        case MenuButton::Command3:
            menu_->Command3_Click();
            break;
        case MenuButton::Command1:
            menu_->Command1_Click();
            break;
    }
}

void Program::closeRequested(WindowId id) {
    if (messageShown_ || !isOpen(id)) {
        return;
    }
    const Running running(handlersRunning_);
    navigation_.close(id);
}

void Program::eventHandled() {
    if (handlersRunning_ > 0) {
        return;
    }
    closedMenus_.clear();
    closedBoards_.clear();
    navigation_.eventHandled();
}

std::optional<CellIndex> Program::focusedCell(WindowId board) const {
    if (board == WindowId::Form3 || !isOpen(board)) {
        return std::nullopt;
    }
    return boards_[slot(board)]->window().focusedCell();
}

void Program::createWindow(WindowId id) {
    if (id == WindowId::Form3) {
        menu_ = std::make_unique<Form3>(navigation_, frontEnd_.createMenu());
    } else {
        auto& open = boards_[slot(id)];
        open = std::make_unique<OpenBoard>(*this, id,
                                           frontEnd_.createBoard(id, handles_.nextImageList()));
        open->Form_Load();
    }
    frontEnd_.showWindow(id);
}

void Program::destroyWindow(WindowId id) {
    if (id == WindowId::Form3) {
        closedMenus_.push_back(std::move(menu_));
    } else {
        closedBoards_.push_back(std::move(boards_[slot(id)]));
    }
    frontEnd_.destroyWindow(id);
}

void Program::endProgram() {
    frontEnd_.endProgram();
}

void Program::showMessage(WindowId board, std::string_view text) {
    messageShown_ = true;
    frontEnd_.showMessage(board, text);
    messageShown_ = false;
}

Program::OpenBoard* Program::playable(WindowId board) {
    if (messageShown_ || board == WindowId::Form3 || !isOpen(board)) {
        return nullptr;
    }
    return boards_[slot(board)].get();
}

}  // namespace kvarnely
