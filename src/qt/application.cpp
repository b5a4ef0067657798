// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/application.h"

#include <QCoreApplication>

#include "design/window_design.h"
#include "qt/board_view.h"
#include "qt/menu_view.h"
#include "qt/text.h"

namespace kvarnely::qt {

namespace {

std::size_t slot(WindowId id) {
    return static_cast<std::size_t>(id);
}

}  // namespace

Application::Application(MessageBox messageBox) : messageBox_(std::move(messageBox)) {}

Application::~Application() {
    for (const QPointer<ToolWindow>& window : windows_) {
        delete window;
    }
    for (const QPointer<ToolWindow>& window : retired_) {
        delete window;
    }
}

void Application::start() {
    program_.start();
}

BannerLabel& Application::createMenu() {
    auto* menu = new MenuView;
    connect(menu, &MenuView::buttonClicked, this, [this](MenuButton button) {
        program_.menuButton(button);
        afterEvent();
    });
    track(WindowId::Form3, menu);
    return menu->panel().line();
}

BoardControls Application::createBoard(WindowId board, const kvarnely::ImageList& images) {
    auto* view = new BoardView(toQString(windowName(board)), boardDesign(board), images);
    connect(view, &BoardView::cellClicked, this, [this, board](CellIndex cell) {
        program_.cellClicked(board, cell);
        showFocus(board);
        afterEvent();
    });
    connect(view, &BoardView::keyPressed, this, [this, board](BoardKey key) {
        program_.keyPressed(board, key);
        showFocus(board);
        afterEvent();
    });
    connect(view, &BoardView::cellFocused, this, [this, board](CellIndex cell) {
        program_.cellFocused(board, cell);
        showFocus(board);
    });
    track(board, view);
    return {*view, view->panel().line()};
}

void Application::track(WindowId id, ToolWindow* window) {
    connect(window, &ToolWindow::closeRequested, this, [this, id] {
        program_.closeRequested(id);
        afterEvent();
    });
    connect(&window->timer1(), &QTimer::timeout, this, [this, id] { program_.timerTick(id); });
    windows_[slot(id)] = window;
}

void Application::showWindow(WindowId id) {
    showFocus(id);
    windows_[slot(id)]->open();
}

// Nothing to show once the board has closed: the program then knows no focus for it.
void Application::showFocus(WindowId board) {
    if (const auto cell = program_.focusedCell(board)) {
        static_cast<BoardView*>(windows_[slot(board)].data())->focusCell(*cell);
    }
}

// The window goes once the handler that closed it has returned.
void Application::destroyWindow(WindowId id) {
    QPointer<ToolWindow>& window = windows_[slot(id)];
    if (window == nullptr) {
        return;
    }
    window->retire();
    window->deleteLater();
    std::erase_if(retired_, [](const QPointer<ToolWindow>& gone) { return gone.isNull(); });
    retired_.push_back(window);
    window = nullptr;
}

void Application::endProgram() {
    QCoreApplication::exit(0);
}

void Application::showMessage(WindowId board, std::string_view text) {
    messageBox_(*windows_[slot(board)], toQString(text));
}

// Queued, so that the program learns of the event's end only after every handler of it, Qt's
// own included, has returned: never between a close and an open.
void Application::afterEvent() {
    QMetaObject::invokeMethod(
        this, [this] { program_.eventHandled(); }, Qt::QueuedConnection);
}

}  // namespace kvarnely::qt
