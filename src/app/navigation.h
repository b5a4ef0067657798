// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "design/window_design.h"

namespace kvarnely {

// The front end's half of navigation: it makes and unmakes the real windows.
class WindowSystem {
public:
    virtual ~WindowSystem() = default;
    // Creates the window afresh from its design, runs its load handler and shows it.
    virtual void createWindow(WindowId id) = 0;
    // Destroys the window with its controls and its timer.
    virtual void destroyWindow(WindowId id) = 0;
    // Ends the program at once: no closing handler runs.
    virtual void endProgram() = 0;
};

// Which window is open, and how one replaces another.
class Navigation {
public:
    explicit Navigation(WindowSystem& windows);

    void start();
    void open(WindowId id);
    // Runs the board's closing handler, which closes the other windows, then destroys it.
    void close(WindowId id);

    // A level button: the menu closes before the board opens.
    void chooseLevel(WindowId board);
    // A finished game: the board closes before the menu opens.
    void returnToMenu(WindowId board);
    // "Выход".
    void endAtOnce();
    // Called once the current event has been handled: with no window open, the program ends.
    // Never called between a close and an open inside one handler.
    void eventHandled();

    [[nodiscard]] bool isOpen(WindowId id) const;
    [[nodiscard]] bool ended() const { return ended_; }

private:
    void Form_Unload(WindowId board);

    WindowSystem& windows_;
    std::array<bool, 4> open_{};
    bool ended_ = false;
};

}  // namespace kvarnely
