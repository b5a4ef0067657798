// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

#include "board/board.h"
#include "design/window_design.h"

namespace kvarnely {

// One opening of a window in a run: which window, and the how-manieth the run opened. A front
// end reports each event with the instance of the window it came from, so that an event of a
// window closed since is never taken for one of the window of that name open now.
struct WindowInstance {
    WindowId id = WindowId::Form3;
    std::uint32_t number = 0;

    friend bool operator==(const WindowInstance&, const WindowInstance&) = default;
};

// What a front end does for the program: it builds, shows and removes the real windows, draws
// what their controls show, moves the keyboard focus, shows the judge's message, tells screen
// readers what the program says and ends the run. Every call only tells: the program keeps the
// windows' state and never asks the front end what it shows.
class FrontEnd {
public:
    virtual ~FrontEnd() = default;

    // Builds a window afresh from its design, not yet shown: a board's cells empty and enabled,
    // its move labels empty, the banner's line where the design puts it, shown. Its events are
    // reported with that instance.
    virtual void createWindow(WindowInstance window) = 0;
    // Shows a window just built, centred by its frame, and makes it the active window; a screen
    // reader calls it by that name and says it as the window arrives.
    virtual void showWindow(WindowId id, std::string_view name) = 0;
    // The window goes with its controls and its timer; they may be freed at once. Whatever of
    // it the window system still reports is ignored.
    virtual void destroyWindow(WindowId id) = 0;
    // Ends the run at once.
    virtual void endProgram() = 0;
    // Brings back a window that the window manager minimised.
    virtual void restoreWindow(WindowId id) = 0;

    // A board's cell shows the image's picture, and takes clicks or not (which changes nothing
    // of its look; a screen reader hears a cell that takes none as unavailable).
    virtual void showCellPicture(WindowId board, CellIndex cell, Image image) = 0;
    virtual void enableCell(WindowId board, CellIndex cell, bool enabled) = 0;
    // A board's move label holds that text.
    virtual void showLabelText(WindowId board, MoveLabel label, std::string_view text) = 0;
    // A window's advertising line stands there, in twips from the banner's inner corner, or is
    // shown or hidden.
    virtual void placeLine(WindowId id, float left, float top) = 0;
    virtual void showLine(WindowId id, bool visible) = 0;

    // Gives a cell of a board, or the menu's control of that name, the keyboard focus.
    virtual void focusCell(WindowId board, CellIndex cell) = 0;
    virtual void focusMenuControl(std::string_view control) = 0;

    // The name a screen reader says for a cell from now on: told for every cell when its board
    // is built, and again whenever the cell is given a picture, right after it.
    virtual void nameCell(WindowId board, CellIndex cell, std::string_view name) = 0;
    // Something for a screen reader to say at once in the window, wherever the focus is: after a
    // move, the cross, the reply and, when the game ends, the judge's message, in one utterance;
    // in the menu, the move that closed its board.
    virtual void announce(WindowId id, std::string_view text) = 0;

    // Shows the judge's message, modal over its board, with an OK button only, and returns at
    // once; the front end reports the player's dismissal as the program's messageDismissed().
    virtual void showMessage(WindowId board, std::string_view text) = 0;
};

}  // namespace kvarnely
