// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/application.h"

#include <string>

#include "design/window_design.h"
#include "win32/board_view.h"
#include "win32/failure.h"
#include "win32/menu_view.h"
#include "win32/text.h"

namespace kvarnely::win32 {

namespace {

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

int Application::run() {
    program_.start();
    MSG message{};
    for (;;) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {
            break;
        }
        if (got == -1) {
            fail(L"Could not read the program's messages.");
        }
        if (menu_ == nullptr || !menu_->dialogMessage(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        // The message and every handler it ran are done: only now may the program end, and the
        // windows closed meanwhile go.
        program_.eventHandled();
        retired_.clear();
    }
    return static_cast<int>(message.wParam);
}

BannerLabel& Application::createMenu() {
    auto menu = std::make_unique<MenuView>(*this);
    menu_ = menu.get();
    BannerLabel& line = menu->line();
    windows_[slot(WindowId::Form3)] = std::move(menu);
    return line;
}

BoardControls Application::createBoard(WindowId board, const ImageList& images) {
    auto view = std::make_unique<BoardView>(*this, board, images);
    const BoardControls controls{*view, view->line()};
    windows_[slot(board)] = std::move(view);
    return controls;
}

void Application::showWindow(WindowId id) {
    windows_[slot(id)]->open();
}

void Application::destroyWindow(WindowId id) {
    std::unique_ptr<ToolWindow>& window = windows_[slot(id)];
    if (window == nullptr) {
        return;
    }
    if (id == WindowId::Form3) {
        menu_ = nullptr;
    }
    window->retire();
    retired_.push_back(std::move(window));
}

void Application::endProgram() {
    PostQuitMessage(0);
}

void Application::showMessage(WindowId board, std::string_view text) {
    const std::wstring message = wide(text);
    const std::wstring title = wide(kProgramName);
    if (MessageBoxW(windows_[slot(board)]->hwnd(), message.c_str(), title.c_str(), MB_OK) == 0) {
        fail(L"Could not show the message " + message + L".");
    }
}

}  // namespace kvarnely::win32
