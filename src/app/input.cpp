// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/input.h"

#include "design/board_design.h"

namespace kvarnely {

namespace {

// Decides which raw key and mouse events mean something to a window. usesKey judges a press by
// itself, while KeyReader has to be told of presses and releases in the order they come, as it
// remembers the last of each. cellAt turns a point into a cell, and ClickReader pairs a press with
// the next release.
bool shortcut(const KeyPress& press) {
    return press.control || press.alt || press.meta;
}

}  // namespace

bool usesKey(const KeyPress& press) {
    switch (press.key) {
        case Key::Space:
        case Key::Return:
            return true;
        case Key::Up:
        case Key::Down:
        case Key::Left:
        case Key::Right:
        case Key::Tab:
            return !shortcut(press);
        case Key::Other:
            break;
    }
    return false;
}

bool KeyReader::counts(const KeyPress& press) {
    // The subtraction is unsigned and survives a clock that wraps. After a release at 100, the
    // same key at 101 is a repeat, at 102 a new press.
    const bool repeat =
        press.repeat ||
        (released_ == press.key && static_cast<EventTime>(press.time - releasedAt_) <= kRepeatGap);
    released_.reset();
    if (repeat) {
        // held_ outlives a release on purpose: clearing it would make the repeats that arrive as
        // release and press look foreign.
        if (held_ != press.key) {
            return false;
        }
    } else {
        held_ = press.key;
    }
    return !shortcut(press) && press.key != Key::Other;
}

void KeyReader::released(Key key, EventTime time) {
    released_ = key;
    releasedAt_ = time;
}

std::optional<CellIndex> cellAt(int x, int y, int dpi) {
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        const TwipRect box = cellRect(cell);
        const int left = pixelsAt(box.left, dpi);
        const int top = pixelsAt(box.top, dpi);
        if (x >= left && x < left + pixelsAt(box.width, dpi) && y >= top &&
            y < top + pixelsAt(box.height, dpi)) {
            return cell;
        }
    }
    return std::nullopt;
}

void ClickReader::pressed(CellIndex cell, EventTime time) {
    pressed_ = cell;
    time_ = time;
}

std::optional<CellIndex> ClickReader::released(std::optional<CellIndex> over, EventTime time) {
    // Taken out before the checks, so one press gives at most one click.
    const std::optional<CellIndex> pressed = pressed_;
    pressed_.reset();
    if (!pressed) {
        return std::nullopt;
    }
    // Unsigned, so a clock that wrapped around between the two still gives the time between.
    if (static_cast<EventTime>(time - time_) <= kQuickRelease || over == pressed) {
        // Pressed on cell 2 at 1000 and released over cell 5, this gives 2 at 1005 and no click at
        // 1006.
        return pressed;
    }
    return std::nullopt;
}

}  // namespace kvarnely
