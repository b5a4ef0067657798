// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "banner/banner.h"
#include "board/board.h"
#include "board/image_list.h"
#include "design/window_design.h"
#include "game/forms.h"

namespace kvarnely {

// What a front end does for the program: it builds, shows and removes the real windows, moves
// the keyboard focus, shows the judge's message, tells screen readers what the program says and
// ends the run. It decides none of it.
class FrontEnd {
public:
    virtual ~FrontEnd() = default;

    // Builds the menu afresh from its design, not yet shown; gives back its blinking line.
    virtual BannerLabel& createMenu() = 0;
    // Builds a board afresh from its design, not yet shown, its cells reporting the handles of
    // this image list for its two pictures.
    virtual BoardControls createBoard(WindowId board, const ImageList& images) = 0;
    // Shows a window just built, centred by its frame, and makes it the active window; a screen
    // reader calls it by that name and says it as the window arrives.
    virtual void showWindow(WindowId id, std::string_view name) = 0;
    // From now on the window takes no input and its timer is stopped; it goes with its controls.
    // Its controls may be freed only once the current event is done.
    virtual void destroyWindow(WindowId id) = 0;
    // Ends the run at once.
    virtual void endProgram() = 0;
    // Brings back a window that the window manager minimised.
    virtual void restoreWindow(WindowId id) = 0;

    // Gives a cell of a board, or the menu's control of that name, the keyboard focus.
    virtual void focusCell(WindowId board, CellIndex cell) = 0;
    virtual void focusMenuControl(std::string_view control) = 0;

    // The name a screen reader says for a cell from now on: told for every cell when its board
    // is built, and again whenever the cell is given a picture, right after it.
    virtual void nameCell(WindowId board, CellIndex cell, std::string_view name) = 0;
    // Something for a screen reader to say at once in the board, wherever the focus is: after a
    // move, the cross, the reply and, when the game ends, the judge's message, in one utterance.
    virtual void announce(WindowId board, std::string_view text) = 0;

    // Shows the judge's message, modal over its board, with an OK button only, and returns at
    // once; the front end reports the player's dismissal as the program's messageDismissed().
    virtual void showMessage(WindowId board, std::string_view text) = 0;
};

}  // namespace kvarnely
