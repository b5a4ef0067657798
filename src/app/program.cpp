// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"

#include <utility>
#include <variant>

#include "app/spoken_board.h"
#include "board/cell_name.h"

namespace kvarnely {

namespace {

std::size_t slot(WindowId id) {
    return static_cast<std::size_t>(id);
}

}  // namespace

// Every event runs inside one of these; the outermost, once its handlers have all returned,
// frees what closed during it and ends the run if no window is left. Events reported from inside
// a handler (a window system that moves the focus as a window is shown) nest within it.
class Program::Event {
public:
    explicit Event(Program& program) : program_(program) { ++program_.eventsRunning_; }
    ~Event() {
        if (--program_.eventsRunning_ == 0) {
            program_.eventDone();
        }
    }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

private:
    Program& program_;
};

struct Program::OpenMenu {
    OpenMenu(Navigation& navigation, BannerLabel& line) : form(navigation, line) {}

    Form3 form;
    MenuFocus focus;
    KeyReader keys;
};

// An open board window: its handlers over the front end's board, with the way its game ends
// reaching back into the program, and its input.
class Program::OpenBoard final : public GameHost {
public:
    OpenBoard(Program& program, WindowId id, BoardControls controls)
        : board(controls.board, program.frontEnd_, id),
          program_(program),
          id_(id),
          form_(makeForm({board, controls.line})) {}

    void showMessage(std::string_view text) override { program_.showMessage(id_, text); }
    void returnToMenu() override { program_.returnToMenu(id_); }

    [[nodiscard]] WindowId id() const { return id_; }
    void Form_Load() {
        std::visit([](auto& form) { form.Form_Load(); }, form_);
    }
    void Timer1_Timer() {
        std::visit([](auto& form) { form.Timer1_Timer(); }, form_);
    }
    [[nodiscard]] BoardWindow& window() {
        return std::visit([](auto& form) -> BoardWindow& { return form; }, form_);
    }

    SpokenBoard board;
    BoardFocus focus;
    KeyReader keys;
    ClickReader clicks;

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
    Form form_;
};

Program::Program(FrontEnd& frontEnd) : frontEnd_(frontEnd) {}

Program::~Program() = default;

void Program::start() {
    const Event event(*this);
    navigation_.start();
}

// The focus goes with the press, even to a taken cell, which takes no click.
void Program::cellPressed(WindowId board, CellIndex cell, EventTime time) {
    OpenBoard* open = playable(board);
    if (open == nullptr) {
        return;
    }
    const Event event(*this);
    open->clicks.pressed(cell, time);
    open->focus.moveTo(cell);
    frontEnd_.focusCell(board, cell);
}

void Program::cellReleased(WindowId board, std::optional<CellIndex> over, EventTime time) {
    OpenBoard* open = playable(board);
    if (open == nullptr) {
        return;
    }
    const Event event(*this);
    // Only an empty cell reports a click; a taken one is disabled.
    if (const auto cell = open->clicks.released(over, time);
        cell && open->board.cellEnabled(*cell)) {
        play(*open, *cell);
    }
}

void Program::keyPressed(WindowId id, const KeyPress& key) {
    if (message_ || !isOpen(id)) {
        return;
    }
    const Event event(*this);
    if (id == WindowId::Form3) {
        if (!menu_->keys.counts(key)) {
            return;
        }
        const std::string_view before = menu_->focus.control();
        if (const auto button = menu_->focus.press(key)) {
            pressMenuButton(*button);
        } else if (menu_->focus.control() != before) {
            frontEnd_.focusMenuControl(menu_->focus.control());
        }
        return;
    }
    OpenBoard& open = *boards_[slot(id)];
    if (!open.keys.counts(key)) {
        return;
    }
    const CellIndex before = open.focus.cell();
    if (const auto cell = open.focus.press(key, open.board)) {
        play(open, *cell);
    } else if (open.focus.cell() != before) {
        frontEnd_.focusCell(id, open.focus.cell());
    }
}

// Releases count while the message is up too: a key let go then is no longer held.
void Program::keyReleased(WindowId id, Key key, EventTime time) {
    if (!isOpen(id)) {
        return;
    }
    KeyReader& keys = id == WindowId::Form3 ? menu_->keys : boards_[slot(id)]->keys;
    keys.released(key, time);
    if (message_) {
        message_->keys.released(key, time);
    }
}

void Program::cellFocused(WindowId board, CellIndex cell) {
    if (OpenBoard* open = playable(board); open != nullptr && cell >= 0 && cell < kCellCount) {
        open->focus.moveTo(cell);
    }
}

void Program::menuControlFocused(std::string_view control) {
    if (!message_ && menu_ != nullptr) {
        menu_->focus.moveTo(control);
    }
}

void Program::windowActivated(WindowId id) {
    if (!isOpen(id)) {
        return;
    }
    const Event event(*this);
    if (id == WindowId::Form3) {
        frontEnd_.focusMenuControl(menu_->focus.control());
    } else {
        frontEnd_.focusCell(id, boards_[slot(id)]->focus.cell());
    }
}

// The windows have no minimise; a window manager that offers one anyway would leave the game
// with nothing on screen and, out of the task bar, no way back.
void Program::windowMinimised(WindowId id) {
    if (isOpen(id)) {
        const Event event(*this);
        frontEnd_.restoreWindow(id);
    }
}

// The banners run on while the judge's message is up.
void Program::timerTick(WindowId id) {
    if (!isOpen(id)) {
        return;
    }
    const Event event(*this);
    if (id == WindowId::Form3) {
        menu_->form.Timer1_Timer();
    } else {
        boards_[slot(id)]->Timer1_Timer();
    }
}

void Program::menuButton(MenuButton button) {
    if (message_ || !isOpen(WindowId::Form3)) {
        return;
    }
    const Event event(*this);
    pressMenuButton(button);
}

void Program::closeRequested(WindowId id) {
    if (message_ || !isOpen(id)) {
        return;
    }
    const Event event(*this);
    navigation_.close(id);
}

void Program::messageDismissed() {
    if (!message_) {
        return;
    }
    const Event event(*this);
    const Message message = *message_;
    message_.reset();
    if (message.returnsToMenu) {
        navigation_.returnToMenu(message.board);
    }
}

bool Program::messageKeyPressed(const KeyPress& key) {
    return message_ && message_->keys.counts(key) &&
           (key.key == Key::Return || key.key == Key::Space);
}

void Program::createWindow(WindowId id) {
    if (id == WindowId::Form3) {
        menu_ = std::make_unique<OpenMenu>(navigation_, frontEnd_.createMenu());
        frontEnd_.showWindow(id);
        frontEnd_.focusMenuControl(menu_->focus.control());
        return;
    }
    auto& open = boards_[slot(id)];
    open =
        std::make_unique<OpenBoard>(*this, id, frontEnd_.createBoard(id, handles_.nextImageList()));
    open->board.nameEmptyCells();
    open->Form_Load();
    // The opening mark is no reply.
    static_cast<void>(open->board.takeReply());
    frontEnd_.showWindow(id);
    frontEnd_.focusCell(id, open->focus.cell());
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

// The reply is heard before the message that may follow it.
void Program::showMessage(WindowId board, std::string_view text) {
    announceReply(*boards_[slot(board)]);
    message_ = Message{board, false, {}};
    frontEnd_.showMessage(board, text);
}

void Program::returnToMenu(WindowId board) {
    if (message_) {
        message_->returnsToMenu = true;
    } else {
        navigation_.returnToMenu(board);
    }
}

void Program::play(OpenBoard& open, CellIndex cell) {
    const WindowId id = open.id();
    open.window().Picture1_Click(cell);
    // A game that ended without a message has closed the board.
    if (isOpen(id)) {
        announceReply(open);
    }
}

void Program::announceReply(OpenBoard& open) {
    if (const auto reply = open.board.takeReply()) {
        frontEnd_.announce(open.id(), cellName(*reply, Mark::Computer));
    }
}

void Program::pressMenuButton(MenuButton button) {
    switch (button) {
        case MenuButton::Command4:
            menu_->form.Command4_Click();
            break;
        case MenuButton::Command2:
            menu_->form.Command2_Click();
            break;
        case MenuButton::Command3:
            menu_->form.Command3_Click();
            break;
        case MenuButton::Command1:
            menu_->form.Command1_Click();
            break;
    }
}

Program::OpenBoard* Program::playable(WindowId board) {
    if (message_ || board == WindowId::Form3 || !isOpen(board)) {
        return nullptr;
    }
    return boards_[slot(board)].get();
}

void Program::eventDone() {
    closedMenus_.clear();
    closedBoards_.clear();
    navigation_.eventHandled();
}

}  // namespace kvarnely
