// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

#include "board/board.h"
#include "design/twips.h"

namespace kvarnely {

// The keys the windows understand, whatever keyboard or platform they came from; every other key
// is Other. The keypad's Enter is Return, and Shift+Tab is Tab with Shift held.
enum class Key { Up, Down, Left, Right, Tab, Space, Return, Other };

// Milliseconds on the window system's clock, which may wrap around.
using EventTime = std::uint32_t;

// A key going down, as the window system reported it: with the modifiers held, whether it is
// the system's repeat of a key held down, and when.
struct KeyPress {
    Key key = Key::Other;
    bool shift = false;
    bool control = false;  // Ctrl, Alt or the logo key: a shortcut, never the game's
    bool alt = false;
    bool meta = false;
    bool repeat = false;
    EventTime time = 0;
};

// Whether the program takes the key from the window system, which would otherwise act on it by
// itself: every key the windows understand, but for the arrows and Tab with Ctrl, Alt or the logo
// key held, which are the desktop's shortcuts. Space and Return with one of them held mean
// nothing to the game, yet are taken all the same, or the focused button would press itself.
[[nodiscard]] bool usesKey(const KeyPress& press);

// Sorts out the keys of one window that mean nothing there. A key with Ctrl, Alt or the logo key
// held is a shortcut of the desktop's, not the game's. The repeats of a key that was already held
// down when the window opened count neither: holding Return on the judge's message must not go
// on to press the button of the menu that follows.
//
// Under X a key held down repeats as a release and a press at the same moment, which a window
// system that misses the pair reports as a real release and a real press; a press at the very
// time of the key's release is therefore a repeat too. No hand lets go and presses again within
// kRepeatGap.
class KeyReader {
public:
    static constexpr EventTime kRepeatGap = 1;

    [[nodiscard]] bool counts(const KeyPress& press);
    void released(Key key, EventTime time);

private:
    std::optional<Key> held_;  // the last key pressed in this window, whose repeats count
    std::optional<Key> released_;
    EventTime releasedAt_ = 0;
};

// The cell whose box holds the point of a board's client area, in the pixels of a screen of that
// density, if any: where a release came up.
[[nodiscard]] std::optional<CellIndex> cellAt(int x, int y, int dpi = kBaseDpi);

// Tells a click from a press and a release on the cells of one board. A click is a press and a
// release on the same cell. A release within kQuickRelease of its press counts where the press
// was: tools that click for a person (test drivers, accessibility aids) queue their button events
// behind the pointer's next move, so the window system reports such a release at the next
// click's place. No hand lets go that soon, so a person's press on one cell and release on
// another is still no click.
class ClickReader {
public:
    static constexpr EventTime kQuickRelease = 5;

    void pressed(CellIndex cell, EventTime time);
    // The cell clicked, if the release makes a click; over is the cell under the release.
    [[nodiscard]] std::optional<CellIndex> released(std::optional<CellIndex> over, EventTime time);

private:
    std::optional<CellIndex> pressed_;
    EventTime time_ = 0;
};

}  // namespace kvarnely
