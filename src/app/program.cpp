// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"

#include <utility>
#include <variant>

#include "app/window_state.h"
#include "design/window_design.h"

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
    OpenMenu(Navigation& navigation, FrontEnd& frontEnd)
        : line(frontEnd, WindowId::Form3), form(navigation, line) {}

    LineState line;
    Form3 form;
    MenuFocus focus;
    KeyReader keys;
};

// An open board window: its state, its handlers over it, with the way its game ends reaching
// back into the program, and its input.
class Program::OpenBoard final : public GameHost {
public:
    OpenBoard(Program& program, WindowId id, const ImageList& images)
        : board(program.frontEnd_, id, images),
          line(program.frontEnd_, id),
          program_(program),
          id_(id),
          form_(makeForm({board, line})) {}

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

    BoardState board;
    LineState line;
    BoardFocus focus;
    KeyReader keys;
    ClickReader clicks;

private:
    using Form = std::variant<Form1, Form2, Form4>;

    Form makeForm(BoardControls controls) {
        RandomSource& random = program_.random_;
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

Program::Program(FrontEnd& frontEnd) : Program(frontEnd, generator_) {}

Program::Program(FrontEnd& frontEnd, RandomSource& random) : frontEnd_(frontEnd), random_(random) {}

Program::~Program() = default;

void Program::start() {
    const Event event(*this);
    navigation_.start();
}

// The focus goes with the press, even to a taken cell, which takes no click.
void Program::cellPressed(WindowInstance window, CellIndex cell, EventTime time) {
    const WindowId board = window.id;
    OpenBoard* open = playable(window);
    if (open == nullptr) {
        return;
    }
    const Event event(*this);
    open->clicks.pressed(cell, time);
    open->focus.moveTo(cell);
    frontEnd_.focusCell(board, cell);
}

void Program::cellClicked(WindowInstance window, CellIndex cell) {
    const WindowId board = window.id;
    OpenBoard* open = playable(window);
    if (open == nullptr || cell < 0 || cell >= kCellCount) {
        return;
    }
    const Event event(*this);
    open->focus.moveTo(cell);
    frontEnd_.focusCell(board, cell);
    if (open->board.cellEnabled(cell)) {
        play(*open, cell);
    }
}

void Program::cellReleased(WindowInstance window, std::optional<CellIndex> over, EventTime time) {
    OpenBoard* open = playable(window);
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

bool Program::keyPressed(WindowInstance window, const KeyPress& key) {
    const WindowId id = window.id;
    if (!isOpen(window)) {
        return false;
    }
    if (!message_) {
        const Event event(*this);
        pressKey(id, key);
    }
    return usesKey(key);
}

void Program::pressKey(WindowId id, const KeyPress& key) {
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
bool Program::keyReleased(WindowInstance window, Key key, EventTime time) {
    const WindowId id = window.id;
    if (!isOpen(window)) {
        return false;
    }
    KeyReader& keys = id == WindowId::Form3 ? menu_->keys : boards_[slot(id)]->keys;
    keys.released(key, time);
    if (message_) {
        message_->keys.released(key, time);
    }
    return key != Key::Other;
}

void Program::cellFocused(WindowInstance window, CellIndex cell) {
    if (OpenBoard* open = playable(window); open != nullptr && cell >= 0 && cell < kCellCount) {
        open->focus.moveTo(cell);
    }
}

void Program::menuControlFocused(WindowInstance menu, std::string_view control) {
    if (!message_ && menu.id == WindowId::Form3 && isOpen(menu)) {
        menu_->focus.moveTo(control);
    }
}

void Program::windowActivated(WindowInstance window) {
    const WindowId id = window.id;
    if (!isOpen(window)) {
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
void Program::windowMinimised(WindowInstance window) {
    const WindowId id = window.id;
    if (isOpen(window)) {
        const Event event(*this);
        frontEnd_.restoreWindow(id);
    }
}

// The banners run on while the judge's message is up.
void Program::timerTick(WindowInstance window) {
    const WindowId id = window.id;
    if (!isOpen(window)) {
        return;
    }
    const Event event(*this);
    if (id == WindowId::Form3) {
        menu_->form.Timer1_Timer();
    } else {
        boards_[slot(id)]->Timer1_Timer();
    }
}

void Program::menuButton(WindowInstance menu, MenuButton button) {
    if (message_ || menu.id != WindowId::Form3 || !isOpen(menu)) {
        return;
    }
    const Event event(*this);
    pressMenuButton(button);
}

void Program::closeRequested(WindowInstance window) {
    const WindowId id = window.id;
    if (message_ || !isOpen(window)) {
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
    opened_[slot(id)] = ++windowsOpened_;
    frontEnd_.createWindow({id, opened_[slot(id)]});
    if (id == WindowId::Form3) {
        menu_ = std::make_unique<OpenMenu>(navigation_, frontEnd_);
        frontEnd_.showWindow(id, windowDesign(id).accessibleName);
        frontEnd_.focusMenuControl(menu_->focus.control());
        return;
    }
    auto& open = boards_[slot(id)];
    open = std::make_unique<OpenBoard>(*this, id, handles_.nextImageList());
    open->board.nameEmptyCells();
    open->Form_Load();
    // The opening mark is no move of the player's.
    static_cast<void>(open->board.takeMoveWords());
    frontEnd_.showWindow(id, windowDesign(id).accessibleName);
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

// The message is heard as the last words of the move that ended the game.
void Program::showMessage(WindowId board, std::string_view text) {
    std::string words = boards_[slot(board)]->board.takeMoveWords();
    words += words.empty() ? "" : ". ";
    words += text;
    frontEnd_.announce(board, words);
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
    // A game that ended with a message has said the move with it.
    if (message_) {
        return;
    }
    const std::string words = open.board.takeMoveWords();
    if (isOpen(id)) {
        frontEnd_.announce(id, words);
    } else if (isOpen(WindowId::Form3)) {
        // A game that ended in silence has closed the board with the move: its words are heard
        // in the menu that came back.
        frontEnd_.announce(WindowId::Form3, words);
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

Program::OpenBoard* Program::playable(WindowInstance board) {
    if (message_ || board.id == WindowId::Form3 || !isOpen(board)) {
        return nullptr;
    }
    return boards_[slot(board.id)].get();
}

bool Program::isOpen(WindowInstance window) const {
    return isOpen(window.id) && opened_[slot(window.id)] == window.number;
}

void Program::eventDone() {
    closedMenus_.clear();
    closedBoards_.clear();
    navigation_.eventHandled();
}

}  // namespace kvarnely
