// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/application.h"

#include <QCoreApplication>

#include "design/window_design.h"
#include "qt/board_view.h"
#include "qt/menu_view.h"
#include "qt/text.h"

namespace kvarnely::qt {

namespace {

// Carries events from the Qt windows to program_ and the program's orders back to the windows.
// windows_ holds one pointer per WindowId, and slot turns an id into its index, which must stay
// below the array's four. createWindow builds a window and files it through track, showWindow
// opens it, and destroyWindow empties the slot again. Orders that change a cell, label, banner
// line or focus find their window by id, so it must have been created and not yet destroyed.
std::size_t slot(WindowId id) {
    return static_cast<std::size_t>(id);
}

}  // namespace

Application::Application(MessageBox messageBox) : messageBox_(std::move(messageBox)) {}

// The windows closed last may still wait for the event loop to delete them.
Application::~Application() {
    // This body runs before the members are destroyed, so program_ is still alive if a window
    // emits a signal while it is deleted. Empty slots hold null, which delete accepts.
    for (ToolWindow* window : windows_) {
        delete window;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Application::start() {
    program_.start();
}

// Each event goes to the program with the instance of the window it came from.
void Application::createWindow(WindowInstance instance) {
    if (instance.id == WindowId::Form3) {
        auto* menu = new MenuView;
        // The lambdas copy the instance, since the parameter is gone by the time a signal arrives.
        connect(menu, &MenuView::buttonClicked, this,
                [this, instance](MenuButton button) { program_.menuButton(instance, button); });
        connect(menu, &MenuView::controlNamedFocused, this,
                [this, instance](std::string_view control) {
                    program_.menuControlFocused(instance, control);
                });
        track(instance, menu);
        return;
    }
    auto* view = new BoardView(toQString(windowName(instance.id)), boardDesign(instance.id));
    connect(view, &BoardView::cellPressed, this, [this, instance](CellIndex cell, EventTime time) {
        program_.cellPressed(instance, cell, time);
    });
    connect(view, &BoardView::cellReleased, this,
            [this, instance](std::optional<CellIndex> over, EventTime time) {
                program_.cellReleased(instance, over, time);
            });
    connect(view, &BoardView::cellFocused, this,
            [this, instance](CellIndex cell) { program_.cellFocused(instance, cell); });
    connect(view, &BoardView::cellClicked, this,
            [this, instance](CellIndex cell) { program_.cellClicked(instance, cell); });
    track(instance, view);
}

// Connects the signals that the menu and the boards share, then files the window in its slot. A
// pointer already there would be overwritten without being deleted, so an earlier window with this
// id has to go through destroyWindow first.
void Application::track(WindowInstance instance, ToolWindow* window) {
    connect(window, &ToolWindow::closeRequested, this,
            [this, instance] { program_.closeRequested(instance); });
    connect(window, &ToolWindow::keyPressed, this,
            [this, instance](const KeyPress& key) { program_.keyPressed(instance, key); });
    connect(window, &ToolWindow::keyReleased, this, [this, instance](Key key, EventTime time) {
        program_.keyReleased(instance, key, time);
    });
    connect(window, &ToolWindow::activated, this,
            [this, instance] { program_.windowActivated(instance); });
    connect(window, &ToolWindow::minimised, this,
            [this, instance] { program_.windowMinimised(instance); });
    connect(&window->timer1(), &QTimer::timeout, this,
            [this, instance] { program_.timerTick(instance); });
    windows_[slot(instance.id)] = window;
}

void Application::showWindow(WindowId id, std::string_view name) {
    windows_[slot(id)]->setAccessibleName(toQString(name));
    windows_[slot(id)]->open();
}

// Gone from the screen at once; Qt deletes it once the event it may still be handling is done.
void Application::destroyWindow(WindowId id) {
    // A reference to the slot itself, so that clearing it below changes the array and not a local
    // copy.
    ToolWindow*& window = windows_[slot(id)];
    if (window == nullptr) {
        return;
    }
    window->retire();
    window->deleteLater();
    // With the slot empty a second call does nothing, and the destructor cannot reach a window
    // that the event loop has already deleted.
    window = nullptr;
}

void Application::endProgram() {
    // Only tells the event loop to return 0; the call comes back, and windows still in their slots
    // live until the destructor.
    QCoreApplication::exit(0);
}

void Application::restoreWindow(WindowId id) {
    windows_[slot(id)]->restore();
}

void Application::showCellPicture(WindowId board, CellIndex cell, Image image) {
    // The parameter hides the member function of the same name, hence the explicit this here and
    // in the calls below.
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

void Application::announce(WindowId id, std::string_view text) {
    if (id == WindowId::Form3) {
        menu().announce(toQString(text));
    } else {
        board(id).announce(toQString(text));
    }
}

void Application::showMessage(WindowId board, std::string_view text) {
    // The callback holds only this, so it must not run once the Application is gone.
    messageBox_(this->board(board), toQString(text), [this] { program_.messageDismissed(); });
}

// The cast is unchecked: the id must be that of an open board. Form3's slot holds a MenuView,
// which is why announce and line test for that id before they come here.
BoardView& Application::board(WindowId id) const {
    return *static_cast<BoardView*>(windows_[slot(id)]);
}

MenuView& Application::menu() const {
    return *static_cast<MenuView*>(windows_[slot(WindowId::Form3)]);
}

BannerText& Application::line(WindowId id) const {
    return id == WindowId::Form3 ? menu().panel().line() : board(id).panel().line();
}

}  // namespace kvarnely::qt
