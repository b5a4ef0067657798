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

void Application::createWindow(WindowId id) {
    if (id == WindowId::Form3) {
        auto* menu = new MenuView;
        connect(menu, &MenuView::buttonClicked, this,
                [this](MenuButton button) { program_.menuButton(button); });
        connect(menu, &MenuView::controlNamedFocused, this,
                [this](std::string_view control) { program_.menuControlFocused(control); });
        track(WindowId::Form3, menu);
        return;
    }
    const WindowId board = id;
    auto* view = new BoardView(toQString(windowName(board)), boardDesign(board));
    connect(view, &BoardView::cellPressed, this, [this, board](CellIndex cell, EventTime time) {
        program_.cellPressed(board, cell, time);
    });
    connect(view, &BoardView::cellReleased, this,
            [this, board](std::optional<CellIndex> over, EventTime time) {
                program_.cellReleased(board, over, time);
            });
    connect(view, &BoardView::cellFocused, this,
            [this, board](CellIndex cell) { program_.cellFocused(board, cell); });
    track(board, view);
}

void Application::track(WindowId id, ToolWindow* window) {
    connect(window, &ToolWindow::closeRequested, this, [this, id] { program_.closeRequested(id); });
    connect(window, &ToolWindow::keyPressed, this,
            [this, id](const KeyPress& key) { program_.keyPressed(id, key); });
    connect(window, &ToolWindow::keyReleased, this,
            [this, id](Key key, EventTime time) { program_.keyReleased(id, key, time); });
    connect(window, &ToolWindow::activated, this, [this, id] { program_.windowActivated(id); });
    connect(window, &ToolWindow::minimised, this, [this, id] { program_.windowMinimised(id); });
    connect(&window->timer1(), &QTimer::timeout, this, [this, id] { program_.timerTick(id); });
    windows_[slot(id)] = window;
}

void Application::showWindow(WindowId id, std::string_view name) {
    windows_[slot(id)]->setAccessibleName(toQString(name));
    windows_[slot(id)]->open();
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

void Application::restoreWindow(WindowId id) {
    windows_[slot(id)]->restore();
}

void Application::showCellPicture(WindowId board, CellIndex cell, Image image) {
    this->board(board).showPicture(cell, image);
}

void Application::enableCell(WindowId board, CellIndex cell, bool enabled) {
    this->board(board).enableCell(cell, enabled);
}

void Application::showLabelText(WindowId board, MoveLabel label, std::string_view text) {
    this->board(board).showLabelText(label, toQString(text));
}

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
    menu().focusControl(control);
}

void Application::nameCell(WindowId board, CellIndex cell, std::string_view name) {
    this->board(board).nameCell(cell, toQString(name));
}

void Application::announce(WindowId board, std::string_view text) {
    this->board(board).announce(toQString(text));
}

void Application::showMessage(WindowId board, std::string_view text) {
    messageBox_(this->board(board), toQString(text), [this] { program_.messageDismissed(); });
}

BoardView& Application::board(WindowId id) const {
    return *static_cast<BoardView*>(windows_[slot(id)].data());
}

MenuView& Application::menu() const {
    return *static_cast<MenuView*>(windows_[slot(WindowId::Form3)].data());
}

BannerText& Application::line(WindowId id) const {
    return id == WindowId::Form3 ? menu().panel().line() : board(id).panel().line();
}

}  // namespace kvarnely::qt
