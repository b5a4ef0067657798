// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/application.h"

#include <string>

#include "design/window_design.h"
#include "win32/board_view.h"
#include "win32/failure.h"
#include "win32/keys.h"
#include "win32/menu_view.h"
#include "win32/text.h"

namespace kvarnely::win32 {

namespace {

// Owns the program's windows and carries calls between them and program_. windows_ has one slot
// for each WindowId, filled by createWindow and emptied by destroyWindow; menu_ points at the
// Form3 window while it exists. run starts program_ and then reads messages, giving keys to
// program_ and the rest to the windows. Most methods use their slot unchecked, so a window must be
// created before it is shown, changed or spoken through.
std::size_t slot(WindowId id) {
    return static_cast<std::size_t>(id);
}

}  // namespace

Application::Application(HINSTANCE instance)
    : screen_(Screen::current()), resources_(instance, screen_) {
    registerClasses(instance, resources_.programIcon(), resources_.programIconSmall());
}

// The program's handlers go first (they were declared last); they touch no window on the way.
Application::~Application() = default;

void Application::changeDpi(int dpi) {
    if (dpi <= 0 || dpi == screen_.dpi()) {
        return;
    }
    // resources_ was built on screen_, so the new dpi has to be in place before they are remade.
    screen_.setDpi(dpi);
    resources_.remake();
}

int Application::run() {
    program_.start();
    MSG message{};
    for (;;) {
        // The answer has three cases: 0 for the quit message, -1 for an error, and otherwise a
        // message. Taken as a plain true or false, -1 would dispatch a message that was never
        // read.
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {
            break;
        }
        if (got == -1) {
            fail(L"Could not read the program's messages.");
        }
        if (!keyMessage(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return static_cast<int>(message.wParam);
}

std::optional<WindowInstance> Application::windowOf(HWND window) const {
    // A message may be addressed to a child such as a button, so the search compares the top-level
    // window above it.
    const HWND root = GetAncestor(window, GA_ROOT);
    for (const auto& open : windows_) {
        if (open != nullptr && root != nullptr && open->hwnd() == root) {
            return open->instance();
        }
    }
    return std::nullopt;
}

// Every key of the program's windows is the program's, read here once and then dropped, so that
// no control acts on a key by itself (a button pressing itself on Space). The system keys, Alt+F4
// among them, go on to Windows.
bool Application::keyMessage(const MSG& message) {
    if (message.message != WM_KEYDOWN && message.message != WM_KEYUP &&
        message.message != WM_CHAR && message.message != WM_DEADCHAR) {
        return false;
    }
    const auto id = windowOf(message.hwnd);
    if (!id) {
        return false;
    }
    // This is the time of the message GetMessageW read last, so keyMessage must run before another
    // is fetched.
    const auto time = static_cast<EventTime>(GetMessageTime());
    if (message.message == WM_KEYDOWN) {
        program_.keyPressed(*id, keyPress(message.wParam, message.lParam, heldModifiers(), time));
    } else if (message.message == WM_KEYUP) {
        program_.keyReleased(*id, key(message.wParam), time);
    }
    return true;
}

BoardView& Application::board(WindowId id) const {
    // The cast is unchecked: the id must not be Form3, whose slot holds a MenuView, and the slot
    // must be filled.
    return static_cast<BoardView&>(*windows_[slot(id)]);
}

void Application::createWindow(WindowInstance instance) {
    if (instance.id == WindowId::Form3) {
        auto menu = std::make_unique<MenuView>(*this, instance);
        // The plain pointer is taken before the move, which leaves menu empty.
        menu_ = menu.get();
        windows_[slot(instance.id)] = std::move(menu);
    } else {
        windows_[slot(instance.id)] = std::make_unique<BoardView>(*this, instance);
    }
}

PanelLabel& Application::line(WindowId id) const {
    return id == WindowId::Form3 ? menu_->line() : board(id).line();
}

void Application::showWindow(WindowId id, std::string_view name) {
    windows_[slot(id)]->open(wide(name));
}

void Application::destroyWindow(WindowId id) {
    std::unique_ptr<ToolWindow>& window = windows_[slot(id)];
    if (window == nullptr) {
        return;
    }
    // Cleared before the window goes, so that menu_ never points at a destroyed menu;
    // focusMenuControl relies on this.
    if (id == WindowId::Form3) {
        menu_ = nullptr;
    }
    window.reset();
}

void Application::endProgram() {
    // Makes GetMessageW return 0 in run, which then ends with this 0 as its result.
    PostQuitMessage(0);
}

void Application::restoreWindow(WindowId id) {
    windows_[slot(id)]->restore();
}

void Application::showCellPicture(WindowId board, CellIndex cell, Image image) {
    this->board(board).showPicture(cell, image);
}

void Application::enableCell(WindowId board, CellIndex cell, bool enabled) {
    this->board(board).enableCell(cell, enabled);
}

// The move labels never show.
void Application::showLabelText(WindowId /*board*/, MoveLabel /*label*/,
                                std::string_view /*text*/) {}

void Application::placeLine(WindowId id, float left, float top) {
    line(id).place(left, top);
}

void Application::showLine(WindowId id, bool visible) {
    line(id).setVisible(visible);
}

void Application::focusCell(WindowId board, CellIndex cell) {
    this->board(board).focusCell(cell);
}

void Application::focusMenuControl(std::string_view control) {
    if (menu_ != nullptr) {
        menu_->focusControl(control);
    }
}

void Application::nameCell(WindowId board, CellIndex cell, std::string_view name) {
    this->board(board).nameCell(cell, name);
}

void Application::announce(WindowId id, std::string_view text) {
    if (id == WindowId::Form3) {
        menu_->announce(text);
    } else {
        board(id).announce(text);
    }
}

void Application::showMessage(WindowId board, std::string_view text) {
    this->board(board).showMessage(text);
}

}  // namespace kvarnely::win32
