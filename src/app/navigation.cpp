// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/navigation.h"

#include <algorithm>

namespace kvarnely {

namespace {

// Keeps one open flag per WindowId and has the WindowSystem create and destroy windows to match.
// Closing a board closes the others through the same close(). The run ends at once through
// endAtOnce, or through eventHandled when no window is left; from then on ended_ blocks further
// opening and closing.
std::size_t slot(WindowId id) {
    return static_cast<std::size_t>(id);
}

// The order in which each board's closing handler closes the other windows.
std::array<WindowId, 3> unloadOrder(WindowId board) {
    switch (board) {
        case WindowId::Form1:
            return {WindowId::Form2, WindowId::Form3, WindowId::Form4};
        case WindowId::Form2:
            return {WindowId::Form1, WindowId::Form3, WindowId::Form4};
        case WindowId::Form4:
            return {WindowId::Form1, WindowId::Form3, WindowId::Form2};
        case WindowId::Form3:
            break;
    }
    return {};
}

}  // namespace

Navigation::Navigation(WindowSystem& windows) : windows_(windows) {}

void Navigation::start() {
    open(WindowId::Form3);
}

void Navigation::open(WindowId id) {
    if (ended_ || isOpen(id)) {
        return;
    }
    open_[slot(id)] = true;
    windows_.createWindow(id);
}

void Navigation::close(WindowId id) {
    if (ended_ || !isOpen(id)) {
        return;
    }
    // Marked closed first, so that a closing handler that closes this window again does nothing.
    open_[slot(id)] = false;
    // The other windows are destroyed before the board itself. The menu has no such handler and
    // goes alone.
    if (id != WindowId::Form3) {
        Form_Unload(id);
    }
    windows_.destroyWindow(id);
}

void Navigation::Form_Unload(WindowId board) {
    for (const WindowId other : unloadOrder(board)) {
        close(other);
    }
}

void Navigation::chooseLevel(WindowId board) {
    // No window is open between these two calls, so eventHandled must not run until both are done,
    // or it would end the program.
    close(WindowId::Form3);
    open(board);
}

void Navigation::returnToMenu(WindowId board) {
    // The board goes first: its closing handler closes the menu too, and would take away one
    // opened before it.
    close(board);
    open(WindowId::Form3);
}

void Navigation::endAtOnce() {
    if (ended_) {
        return;
    }
    ended_ = true;
    // The flags are cleared without close(), so no closing handler runs and no window is destroyed
    // singly.
    open_.fill(false);
    windows_.endProgram();
}

void Navigation::eventHandled() {
    if (ended_ || std::any_of(open_.begin(), open_.end(), [](bool open) { return open; })) {
        return;
    }
    ended_ = true;
    windows_.endProgram();
}

bool Navigation::isOpen(WindowId id) const {
    return open_[slot(id)];
}

}  // namespace kvarnely
